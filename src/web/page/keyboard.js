// The keyboard as on the desktop: the window's shortcuts first (they run the menu commands), then
// the keys the game polls. Held keys repeat in the game's own cadence, never in the browser's.

const VK = { ArrowLeft: 37, ArrowRight: 39, " ": 32 };

// The game's virtual key of a key event, -1 for a key it does not poll.
export function virtualKey(e) {
  if (e.key in VK) return VK[e.key];
  if (/^Key[A-Z]$/.test(e.code)) return e.code.charCodeAt(3);
  return -1;
}

// "start", "pause", "quit", "best", "help" or null.
export function shortcutOf(e) {
  const ctrl = e.ctrlKey || e.metaKey;
  if (ctrl && !e.altKey && !e.shiftKey) {
    return { KeyN: "start", KeyQ: "quit", KeyH: "best" }[e.code] ?? null;
  }
  if (e.key === "F1") return "help";
  if (!ctrl && !e.altKey && (e.code === "KeyP" || e.key === "Pause")) return "pause";
  return null;
}
