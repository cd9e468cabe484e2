// The settings text in the browser's storage, under the name of the desktop's settings file. What
// cannot be a settings text (damaged, or another program's) gives the defaults and is kept under
// another name; a browser that keeps nothing (private browsing, a full quota) leaves the game
// playable and says so once.

import { text as words } from "./texts.js";

export const KEY = "Morvandelsik.ini";
export const DAMAGED_KEY = "Morvandelsik.ini.damaged";
// Far larger than any settings text the game writes.
const MAX_CHARS = 1024 * 1024;

// A line of a settings text: blank, a comment, a [section] or a key=value.
const LINE = /^\s*(?:$|[;#].*|\[[^\]\r\n]*\]\s*|[^=\[\r\n][^=\r\n]*=.*)$/;

export function isSettingsText(text) {
  return text.length <= MAX_CHARS && !text.includes("\0") &&
    text.split(/\r\n|\n|\r/).every((line) => LINE.test(line));
}

export class Storage {
  constructor(say) {
    this.say = say;
    this.warned = false;
  }

  // The text to start with: "" for the defaults.
  read() {
    let text = null;
    try {
      text = localStorage.getItem(KEY);
    } catch {
      this.cannotKeep();
      return "";
    }
    if (text === null || isSettingsText(text)) return text ?? "";
    this.keepDamaged(text);
    return "";
  }

  keepDamaged(damaged) {
    try {
      localStorage.setItem(DAMAGED_KEY, damaged);
      localStorage.removeItem(KEY);
      this.say(words("damaged", DAMAGED_KEY));
    } catch {
      this.say(words("damagedLost"));
    }
  }

  // The text kept now to write over: "" when there is none or it cannot be read, null when what
  // stands there cannot be settings, which is then left as it is.
  peek() {
    try {
      const kept = localStorage.getItem(KEY) ?? "";
      return isSettingsText(kept) ? kept : null;
    } catch {
      return "";
    }
  }

  write(text) {
    try {
      if (localStorage.getItem(KEY) !== text) localStorage.setItem(KEY, text);
      return true;
    } catch {
      this.cannotKeep();
      return false;
    }
  }

  cannotKeep() {
    if (this.warned) return;
    this.warned = true;
    this.say(words("keepsNothing"));
  }
}
