// The game's own server (morvandelsik-server) on 127.0.0.1 and a free port, serving the built site
// beside today's game and the tables, with its state in a folder of its own that goes with it.
import { spawn } from "node:child_process";
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { createInterface } from "node:readline";

export async function startGameServer(program, site) {
  const state = mkdtempSync(join(tmpdir(), "morvandelsik-server-"));
  const child = spawn(program, ["--bind", "127.0.0.1", "--port", "0", "--state", state,
    "--web", site, "--verify-threads", "1"], { stdio: ["ignore", "pipe", "inherit"] });
  const url = await new Promise((resolve, reject) => {
    child.once("exit", (code) => reject(new Error(`morvandelsik-server ended at start (${code})`)));
    createInterface({ input: child.stdout }).once("line", (line) => {
      const found = /listening on (http:\/\/[^\s]+)/.exec(line);
      if (found) resolve(`${found[1]}/`);
      else reject(new Error(`morvandelsik-server said: ${line}`));
    });
  });
  return {
    url,
    close: async () => {
      const ended = new Promise((resolve) => child.once("exit", resolve));
      child.kill("SIGTERM");
      await ended;
      rmSync(state, { recursive: true, force: true });
    },
  };
}
