// The parts of the page beside the game: how to play, the table of best games, saving this game's
// recording and watching one. Reading them holds nothing up: the game runs on.

const $ = (id) => document.getElementById(id);

function fileStamp(date) {
  const two = (n) => String(n).padStart(2, "0");
  return `${date.getFullYear()}${two(date.getMonth() + 1)}${two(date.getDate())}-` +
    `${two(date.getHours())}${two(date.getMinutes())}${two(date.getSeconds())}`;
}

export class Parts {
  constructor(engine, watch) {
    this.engine = engine;
    this.watch = watch;
    $("show-help").addEventListener("click", () => this.show("help"));
    $("show-best").addEventListener("click", () => this.show("best"));
    $("save-recording").addEventListener("click", () => this.saveRecording());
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
    part.scrollIntoView({ block: "nearest" });
    part.querySelector(".close").focus();
  }

  hide(part) {
    part.hidden = true;
    $("client").focus();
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
