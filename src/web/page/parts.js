// The parts of the page beside the game: how to play, the table of best games, saving this game's
// recording and watching one. Where the window leaves room beside the game a part opens there and
// the game runs on; else it opens over the game, which stands paused while it is covered.

const $ = (id) => document.getElementById(id);

function fileStamp(date) {
  const two = (n) => String(n).padStart(2, "0");
  return `${date.getFullYear()}${two(date.getMonth() + 1)}${two(date.getDate())}-` +
    `${two(date.getHours())}${two(date.getMinutes())}${two(date.getSeconds())}`;
}

// CSS pixels.
const MARGIN = 8;
const MIN_WIDTH = 280;
const MAX_WIDTH = 480;

export class Parts {
  // `cover(covered)` runs when a part comes over the game and when the last one goes.
  constructor(engine, watch, cover) {
    this.engine = engine;
    this.watch = watch;
    this.cover = cover;
    this.covered = false;
    $("show-help").addEventListener("click", () => this.show("help"));
    $("show-best").addEventListener("click", () => this.show("best"));
    $("save-recording").addEventListener("click", () => this.saveRecording());
    $("watch-recording").addEventListener("click", () => $("open-recording").click());
    $("open-recording").addEventListener("change", (e) => this.openRecording(e.target));
    for (const part of document.querySelectorAll(".part")) {
      part.querySelector(".close").addEventListener("click", () => this.hide(part));
      part.addEventListener("keydown", (e) => e.key === "Escape" && this.hide(part));
    }
  }

  show(name) {
    const part = $(name);
    if (name === "best") this.fillBest();
    part.hidden = false;
    this.place();
    // Read from its top: its text takes the focus, so that the keys scroll it, and Escape or its
    // Close button put it away.
    const body = part.querySelector(".part-body");
    body.scrollTop = 0;
    body.focus({ preventScroll: true });
  }

  hide(part) {
    part.hidden = true;
    this.place();
    $("client").focus();
  }

  // The open parts beside the game where the window leaves them room, else over it.
  place() {
    const open = [...document.querySelectorAll(".part:not([hidden])")];
    // Right of the game and of the links under it, the wider of them.
    const right = Math.max(...["window", "links"].map((id) => $(id).getBoundingClientRect().right));
    const room = window.innerWidth - right - 2 * MARGIN;
    const beside = room >= MIN_WIDTH;
    for (const part of open) {
      part.classList.toggle("beside", beside);
      part.classList.toggle("over", !beside);
      part.style.left = beside ? `${right + MARGIN}px` : "";
      part.style.width = beside ? `${Math.min(room, MAX_WIDTH)}px` : "";
    }
    const covered = !beside && open.length > 0;
    if (covered !== this.covered) {
      this.covered = covered;
      this.cover(covered);
    }
  }

  // The open table follows every game that enters it.
  refresh() {
    if (!$("best").hidden) this.fillBest();
  }

  fillBest() {
    const rows = this.engine.bestGames().split("\n").filter(Boolean);
    const body = $("best").querySelector("tbody");
    body.replaceChildren(...rows.map((line, i) => {
      const [score, when, level] = line.split(",");
      const tr = document.createElement("tr");
      for (const text of [i + 1, score, when, level]) {
        const td = document.createElement("td");
        td.textContent = text;
        tr.append(td);
      }
      return tr;
    }));
    $("best").querySelector(".empty").hidden = rows.length > 0;
  }

  saveRecording() {
    const blob = new Blob([this.engine.recording()], { type: "text/plain" });
    const link = document.createElement("a");
    link.href = URL.createObjectURL(blob);
    link.download = `morvandelsik-${fileStamp(new Date())}.replay`;
    link.click();
    setTimeout(() => URL.revokeObjectURL(link.href), 0);
  }

  async openRecording(input) {
    const file = input.files[0];
    input.value = "";
    if (!file) return;
    const error = this.watch(await file.text(), true);
    if (error) alert(`${file.name}: ${error}`);
  }
}
