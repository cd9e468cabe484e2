// The game's area for a screen reader, which the page draws as one picture: the score (or the best
// score while the crown shows it), the crown, the next block, the well, the power gauge and level,
// the three buttons of the control bar by what they do, and the phase of the game, as on the
// desktop. Changes of the score and of the phase are spoken as they happen.
import { Phase } from "./engine.js";
import { text } from "./texts.js";

const Press = { Crown: 0, Quit: 1, Start: 2, Pause: 3 };

function element(tag, attributes = {}) {
  const el = document.createElement(tag);
  for (const [name, value] of Object.entries(attributes)) el.setAttribute(name, value);
  return el;
}

// Sets what changed only: every change of the tree is an event for a screen reader.
function put(el, name, value) {
  if (name === "text") {
    if (el.textContent !== value) el.textContent = value;
  } else if (el.getAttribute(name) !== value) {
    el.setAttribute(name, value);
  }
}

function blockText(kind, colour, slide) {
  if (kind === 2) return text("wild");
  if (kind !== 1) return text("none");
  const push = text("pushes")[slide];
  return push ? `${text("colours")[colour]}${text("listSeparator")}${push}` : text("colours")[colour];
}

function gaugeText(bits) {
  const lit = text("colours").filter((_, k) => (bits >> k) & 1);
  return lit.length ? text("lit", lit.join(text("listSeparator"))) : text("noColour");
}

function phaseText(phase) {
  return { [Phase.Idle]: text("idle"), [Phase.Playing]: text("playing"), [Phase.Paused]: text("paused") }[phase] ??
    text("over");
}

export class GameParts {
  // `press(part)` presses a button of the game's area as a click on it does.
  constructor(root, engine, press) {
    this.engine = engine;
    // Values are read by a screen reader, not reached by Tab: the canvas takes the game's keys.
    const button = (part) => {
      const b = element("button", { type: "button", tabindex: "-1" });
      b.addEventListener("click", () => press(part));
      return b;
    };
    this.score = element("div", { role: "group", "aria-live": "polite" });
    this.crown = button(Press.Crown);
    this.next = element("div", { role: "group", "aria-label": text("next") });
    const well = element("div", { role: "img", "aria-label": text("well") });
    this.gauge = element("div", { role: "group", "aria-label": text("gauge") });
    this.power = element("div", { role: "meter", "aria-label": text("powerLevel"),
      "aria-valuemin": "0", "aria-valuemax": "9" });
    this.quit = button(Press.Quit);
    const start = button(Press.Start);
    start.textContent = text("start");
    this.pause = button(Press.Pause);
    this.phase = element("p", { role: "status" });
    root.replaceChildren(this.score, this.crown, this.next, well, this.gauge, this.power,
      this.quit, start, this.pause, this.phase);
    this.update();
  }

  // Follows the game; costs the module a comparison of a short text while nothing changed.
  update() {
    const now = this.engine.partsChanged();
    if (now === null) return;
    const words = now.split(" ");
    const [high, score, kind, colour, slide, gauge, level, phase, over] = words.slice(0, 9).map(Number);
    const best = words.slice(9).join(" ").trim();
    put(this.score, "aria-label", text(high ? "bestScore" : "score"));
    put(this.score, "text", high ? best : String(score));
    put(this.crown, "text", text(high ? "showScore" : "showBest"));
    put(this.next, "text", blockText(kind, colour, slide));
    put(this.gauge, "text", gaugeText(gauge));
    put(this.power, "aria-valuenow", String(level));
    put(this.power, "text", String(level));
    put(this.quit, "text", text(over ? "quit" : "stop"));
    put(this.pause, "text", text(phase === Phase.Paused ? "resume" : "pause"));
    put(this.phase, "text", phaseText(phase));
  }
}
