// The mouse and the touch screen over the client picture. The mouse works the panels as on the
// desktop (the buttons of the control bar, the crown, their tool tips). A finger on the well steers
// the cursor to its column through the game's keys, and a tap throws there; elsewhere a touch
// works the panels as the mouse does.
import { Mouse } from "./engine.js";

const TAP_MS = 350;
const TAP_MOVE = 8;  // CSS pixels

export class Pointer {
  constructor(canvas, screen, engine, plan, tip) {
    Object.assign(this, { canvas, screen, engine, plan, tip });
    this.finger = null;
    canvas.addEventListener("pointerdown", (e) => this.down(e));
    canvas.addEventListener("pointermove", (e) => this.move(e));
    canvas.addEventListener("pointerup", (e) => this.up(e));
    canvas.addEventListener("pointercancel", (e) => this.up(e, true));
    canvas.addEventListener("pointerleave", () => this.hideTip());
  }

  at(e) {
    return this.screen.gameAt(e.clientX, e.clientY);
  }

  down(e) {
    this.canvas.setPointerCapture(e.pointerId);
    const p = this.at(e);
    const column = e.pointerType === "mouse" ? 0 : this.engine.columnAt(p.x, p.y);
    if (column > 0) {
      this.finger = { id: e.pointerId, x: e.clientX, y: e.clientY, time: e.timeStamp };
      this.plan(this.engine.touch(column, false));
      return;
    }
    this.plan(this.engine.mouse(Mouse.Down, p.x, p.y));
  }

  move(e) {
    const p = this.at(e);
    if (this.finger && this.finger.id === e.pointerId) {
      const column = this.engine.columnAt(p.x, p.y);
      if (column > 0) this.plan(this.engine.touch(column, false));
      return;
    }
    if (e.pointerType === "mouse") this.showTip(e, p);
    if (e.buttons) this.plan(this.engine.mouse(Mouse.Move, p.x, p.y));
  }

  up(e, cancelled = false) {
    const p = this.at(e);
    const f = this.finger;
    if (f && f.id === e.pointerId) {
      this.finger = null;
      const tap = !cancelled && e.timeStamp - f.time < TAP_MS &&
        Math.hypot(e.clientX - f.x, e.clientY - f.y) < TAP_MOVE;
      const column = this.engine.columnAt(p.x, p.y);
      // A drag leaves the cursor where it is; a tap throws the block into the tapped column.
      this.plan(this.engine.touch(tap && column > 0 ? column : 0, tap));
      return;
    }
    this.plan(this.engine.mouse(Mouse.Up, p.x, p.y));
  }

  showTip(e, p) {
    const text = this.engine.toolTip(p.x, p.y);
    if (!text) {
      this.hideTip();
      return;
    }
    const r = this.canvas.getBoundingClientRect();
    this.tip.textContent = text;
    this.tip.hidden = false;
    this.tip.style.left = `${e.clientX - r.left + 4}px`;
    this.tip.style.top = `${e.clientY - r.top + 20}px`;
  }

  hideTip() {
    this.tip.hidden = true;
  }
}
