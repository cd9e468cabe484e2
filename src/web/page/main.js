// The page: loads the game, draws its picture, runs its passes from one timer, and hands it the
// player's keys, clicks, touches and menu commands.
import { VERSION } from "./build_info.js";
import { loadArtwork } from "./artwork.js";
import { loadEngine, MenuItem } from "./engine.js";
import { shortcutOf, virtualKey } from "./keyboard.js";
import { Menus } from "./menus.js";
import { Parts } from "./parts.js";
import { Pointer } from "./pointer.js";
import { Screen } from "./screen.js";
import { holdTheGame } from "./single_game.js";
import { Sounds } from "./sounds.js";
import { Storage } from "./storage.js";

const $ = (id) => document.getElementById(id);
const notice = $("notice");
const say = (text) => {
  notice.textContent = text;
  notice.hidden = false;
};

const sounds = new Sounds();
const storage = new Storage(say);
let engine = null;
let screen = null;
let menus = null;
let parts = null;
let timer = 0;
let watching = null;

// The one timer of the page: it sleeps until the next moment the game has something due, and
// not at all when nothing is.
function plan(wait) {
  clearTimeout(timer);
  timer = wait >= 0 ? setTimeout(wake, wait) : 0;
  draw();
}

function wake() {
  timer = 0;
  if (!watching) {
    plan(engine.wake());
    return;
  }
  const next = watching.pace();
  plan(next);
  // A recording watched to its end leaves its last picture and offers a game of the player's own.
  if (next < 0) closed();
}

function draw() {
  const frame = engine.frame();
  if (!frame) return;
  screen.put(frame);
  // The moment the page first shows the game, for the benchmark.
  if (performance.getEntriesByName("first-frame").length === 0) performance.mark("first-frame");
}

function fit() {
  const bar = $("menubar").offsetHeight + $("touchbar").offsetHeight;
  screen.fit(window.innerWidth, Math.max(window.innerHeight - bar, 1));
}

function syncMenus() {
  for (const item of Object.values(MenuItem)) {
    const state = engine.menuState(item);
    menus.sync(item, (state & 1) !== 0, (state & 2) !== 0);
  }
}

// A menu command, from the menus, a shortcut or the touch bar.
function command(item) {
  if (watching || $("version").open) return;
  plan(engine.menu(item));
  syncMenus();
  if (item === MenuItem.SE) keepSettings();
  if (engine.versionOpen()) openVersion();
}

function openVersion() {
  const box = $("version");
  $("version-text").textContent = `Morvandelsik v${VERSION}`;
  box.showModal();
  $("version-ok").focus();
}

function closeVersion() {
  $("version").close();
  plan(engine.closeVersion());
  $("client").focus();
}

function onKey(e, down) {
  sounds.unlock();
  if ($("version").open) return;
  if (down && menus.accessKey(e)) {
    e.preventDefault();
    return;
  }
  if (down && e.key === "F10") {
    e.preventDefault();
    menus.show(0, false);
    return;
  }
  if (menus.isOpen() || e.target.closest?.("#menubar, .part, #links, #closed")) return;
  const shortcut = shortcutOf(e);
  if (shortcut) {
    e.preventDefault();
    if (down && !e.repeat) runShortcut(shortcut);
    return;
  }
  const vk = virtualKey(e);
  if (vk < 0 || e.ctrlKey || e.altKey || e.metaKey) return;
  e.preventDefault();
  if (!e.repeat && !watching) plan(engine.key(vk, down));
}

function runShortcut(name) {
  const run = {
    start: () => command(MenuItem.STARTG),
    pause: () => command(MenuItem.PAUSEG),
    quit: () => command(MenuItem.QUIT),
    best: () => parts.show("best"),
    help: () => parts.show("help"),
  };
  run[name]();
}

// The settings text as it stands, with the game's values put in.
function keepSettings() {
  if (!watching) storage.write(engine.settingsNow(storage.peek()));
}

// The game asked to be closed: its settings are kept, and the page offers a new start.
function closed() {
  if (!engine.closed()) engine.close();
  clearTimeout(timer);
  timer = 0;
  keepSettings();
  $("closed").hidden = false;
  $("again").focus();
}

// Another page of this browser plays: this one starts only when the player asks.
function askToTakeOver(takeOver) {
  say("Morvandelsik is already open in another tab or window of this browser.");
  const button = document.createElement("button");
  button.type = "button";
  button.textContent = "Play here instead";
  button.addEventListener("click", () => {
    notice.hidden = true;
    takeOver();
  });
  notice.append(" ", button);
}

// Starts a game once this page holds the game of the browser.
let holding = false;
async function play() {
  if (!holding) {
    await holdTheGame(askToTakeOver, () => {
      holding = false;
      closed();
    });
    holding = true;
  }
  start();
}

function start() {
  $("closed").hidden = true;
  watching = null;
  const seed = crypto.getRandomValues(new Uint32Array(1))[0];
  plan(engine.start(storage.read(), seed));
  syncMenus();
  parts?.refresh();
}

function listen() {
  document.addEventListener("keydown", (e) => onKey(e, true));
  document.addEventListener("keyup", (e) => onKey(e, false));
  document.addEventListener("pointerdown", () => sounds.unlock(), { capture: true });
  // Keys let go while another window had the focus never reach the page: forget them all.
  window.addEventListener("blur", () => !watching && plan(engine.releaseKeys()));
  // A page that goes away keeps the settings, as closing the window does.
  document.addEventListener("visibilitychange", () => {
    if (document.visibilityState === "hidden") keepSettings();
  });
  window.addEventListener("pagehide", () => keepSettings());
  window.addEventListener("resize", fit);
  $("version").addEventListener("cancel", (e) => e.preventDefault());
  $("version").addEventListener("keydown", (e) => {
    if (e.code === "KeyP") plan(engine.hiddenKey());
  });
  $("version-ok").addEventListener("click", closeVersion);
  $("again").addEventListener("click", play);
  for (const b of $("touchbar").querySelectorAll("button")) {
    if (b.dataset.menu) b.addEventListener("click", () => command(Number(b.dataset.menu)));
    if (b.dataset.vk) {
      const vk = Number(b.dataset.vk);
      b.addEventListener("pointerdown", () => plan(engine.key(vk, true)));
      b.addEventListener("pointerup", () => plan(engine.key(vk, false)));
      b.addEventListener("pointercancel", () => plan(engine.key(vk, false)));
    }
  }
}

async function main() {
  const page = {
    playSound: (sound) => sounds.play(sound),
    menuChanged: (item) => menus?.sync(item, ...[1, 2].map((b) => (engine.menuState(item) & b) !== 0)),
    closeRequested: () => setTimeout(closed, 0),
    saveSettings: () => keepSettings(),
  };
  engine = await loadEngine(page);
  await loadArtwork(engine);
  screen = new Screen($("client"), engine.width(), engine.height());
  menus = new Menus($("menubar"), command);
  menus.onClose = () => $("client").focus();
  parts = new Parts(engine, watch);
  new Pointer($("client"), screen, engine, plan, $("tip"));
  listen();
  await play();
  fit();
  $("client").focus();
  // Once loaded, the page plays without a network too.
  navigator.serviceWorker?.register("sw.js").catch(() => {});
  // The sounds come only with a player's action, long after the first frame: they load after it.
  await sounds.load(engine);
  // What the tests and the benchmark ask of the page.
  window.morvandelsik = { engine, ready: true, watch, plan, timerPending: () => timer !== 0 };
}

// Plays a replay in place of the player's game: on the virtual clock at once, or in real time.
function watch(text, realTime) {
  const error = engine.watch(text);
  if (error) return error;
  clearTimeout(timer);
  syncMenus();
  if (!realTime) {
    engine.replayFast();
    draw();
    return "";
  }
  const begin = performance.now();
  watching = { pace: () => engine.replayPace(performance.now() - begin) };
  plan(watching.pace());
  return "";
}

main().catch((error) => {
  say(`Morvandelsik could not start: ${error.message}`);
  throw error;
});
