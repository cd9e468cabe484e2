// The desktop program in a scratch folder of its own, as a player who unpacked it runs it: its
// settings file and its dumps start fresh there, whatever the build folder holds.
import { execFileSync } from "node:child_process";
import { copyFileSync, cpSync, mkdtempSync, readFileSync, readdirSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { PNG } from "pngjs";

export class Desktop {
  constructor(binary, assets) {
    this.folder = mkdtempSync(join(tmpdir(), "morvandelsik-desktop-"));
    this.program = join(this.folder, "morvandelsik");
    copyFileSync(binary, this.program);
    cpSync(join(assets, "WAVE"), join(this.folder, "WAVE"), { recursive: true });
  }

  run(...args) {
    execFileSync(this.program, args, {
      cwd: this.folder,
      env: { ...process.env, QT_QPA_PLATFORM: "offscreen", SDL_AUDIODRIVER: "dummy" },
      stdio: ["ignore", "ignore", "inherit"],
      timeout: 300000,
    });
  }

  // The picture after start-up: width, height and RGBA pixels.
  screenshot() {
    const file = join(this.folder, "startup.png");
    this.run("--screenshot", file);
    return PNG.sync.read(readFileSync(file));
  }

  // Plays a replay file on the virtual clock; returns its dumps and its pictures (the RGB values
  // of their pixels, row by row) by their names.
  play(replayFile) {
    const out = mkdtempSync(join(this.folder, "out-"));
    this.run("--play", replayFile, "--fast", "--out", out);
    const dumps = {};
    const shots = {};
    for (const name of readdirSync(out)) {
      if (name.endsWith(".json")) dumps[name] = readFileSync(join(out, name), "utf8");
      if (name.endsWith(".png")) {
        const { data } = PNG.sync.read(readFileSync(join(out, name)));
        shots[name] = Array.from(data).filter((_, i) => i % 4 !== 3);
      }
    }
    rmSync(out, { recursive: true, force: true });
    return { dumps, shots };
  }

  remove() {
    rmSync(this.folder, { recursive: true, force: true });
  }
}
