// The page: loads the game, draws its picture, runs its passes from one timer, and hands it the
// player's keys, clicks, touches and menu commands.
import { VERSION } from "./build_info.js";
import { loadArtwork } from "./artwork.js";
import { loadEngine, MenuItem, Phase } from "./engine.js";
import { shortcutOf, virtualKey } from "./keyboard.js";
import { Menus } from "./menus.js";
import { keepOffline } from "./offline.js";
import { GameParts } from "./game_parts.js";
import { Parts } from "./parts.js";
import { Online } from "./online.js";
import { Pointer } from "./pointer.js";
import { Screen } from "./screen.js";
import { holdTheGame } from "./single_game.js";
import { Sounds } from "./sounds.js";
import { Storage } from "./storage.js";
import { text, translatePage } from "./texts.js";

const $ = (id) => document.getElementById(id);
const notice = $("notice");

// A line for the player over the game, with the button of what it offers, or one that puts it away.
function say(words, offer = { label: text("ok"), run: () => {} }) {
  const button = document.createElement("button");
  button.type = "button";
  button.textContent = offer.label;
  button.addEventListener("click", () => {
    notice.hidden = true;
    offer.run();
  });
  notice.replaceChildren(words, " ", button);
  notice.hidden = false;
  delete notice.dataset.about;
}

const sounds = new Sounds();
const storage = new Storage(say);
let engine = null;
let screen = null;
let menus = null;
let parts = null;
let gameParts = null;
let online = null;
// The player's choice of the help at start, once made on this page.
let helpChoice = null;
let timer = 0;
let watching = null;
// Whether this page holds the game of the browser: only then does it write the settings.
let holding = false;

// The one timer of the page: it sleeps until the next moment the game has something due, and
// not at all when nothing is.
function plan(wait) {
  clearTimeout(timer);
  timer = wait >= 0 ? setTimeout(wake, wait) : 0;
  draw();
  if (!watching) online?.check();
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

let shownOnce = false;
function draw() {
  const frame = engine.frame();
  if (!frame) return;
  screen.put(frame);
  // Whatever a screen reader is told of changes with the picture.
  gameParts?.update();
  // The moment the page first shows the game, for the benchmark.
  if (!shownOnce) {
    shownOnce = true;
    performance.mark("first-frame");
  }
}

// The picture as large as the viewport holds beside the bars around it. The bars' sizes may
// follow the picture's (a bar beside a small picture makes the window taller): the picture is
// fitted again until it keeps its size.
function fit() {
  for (let pass = 0; pass < 3; ++pass) {
    const picture = $("client").getBoundingClientRect();
    const frame = $("window").getBoundingClientRect();
    const width = window.innerWidth - (frame.width - picture.width);
    const height = window.innerHeight - (frame.height - picture.height);
    if (!screen.fit(Math.max(width, 1), Math.max(height, 1))) break;
  }
  parts?.place();
}

function syncMenus() {
  for (const item of Object.values(MenuItem)) {
    const state = engine.menuState(item);
    menus.sync(item, (state & 1) !== 0, (state & 2) !== 0);
  }
}

// A menu command, from the menus, a shortcut or the touch bar.
function command(item) {
  if (watching && item === MenuItem.PAUSEG) watching.pause?.();
  if (watching || $("version").open) return;
  plan(engine.menu(item));
  syncMenus();
  // Why the game stood paused is said no more once it goes on.
  if (notice.dataset.about === "pause" && engine.phase() === Phase.Playing) notice.hidden = true;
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
  // A question over the game takes the keys.
  if (document.querySelector("dialog[open]")) return;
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

// The settings text as it stands now, with the game's values put in: what another page wrote
// meanwhile stays. Only the page that holds the game writes: one that lost it to another page
// holds older values.
function keepSettings() {
  if (watching || !holding) return;
  const kept = storage.peek();
  if (kept === null) return;
  const settings = engine.settingsNow(kept);
  storage.write(helpChoice === null ? settings : engine.withHelpAtStart(settings, helpChoice));
}

// Pauses a running game as the player's P would, so that a recording holds the pause as the
// player's; true when it did.
function pauseForPlayer() {
  if (watching || !holding || engine.phase() !== Phase.Playing) return false;
  command(MenuItem.PAUSEG);
  return engine.phase() === Phase.Paused;
}

// A page out of sight pauses its game; the player learns why once back.
let pausedUnseen = false;
function sayWhyPaused() {
  if (!pausedUnseen) return;
  pausedUnseen = false;
  say(text("pausedUnseen"));
  notice.dataset.about = "pause";
}

// A part over the game pauses it while it covers it; the game goes on when it goes, unless the
// player went on or paused it meanwhile.
let pausedCovered = false;
function cover(covered) {
  if (covered) {
    pausedCovered = pauseForPlayer();
    return;
  }
  if (pausedCovered && engine.phase() === Phase.Paused) command(MenuItem.PAUSEG);
  pausedCovered = false;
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
  say(text("alreadyOpen"), { label: text("takeOver"), run: takeOver });
}

// A new build of the site is kept whole beside this one.
function offerNewBuild(load) {
  say(text("newBuild"), { label: text("loadIt"), run: load });
}

// Starts a game once this page holds the game of the browser: on a seed of its own, or on the one
// given (today's game), which then begins at once.
async function play(seed) {
  if (!holding) {
    await holdTheGame(askToTakeOver, () => {
      holding = false;
      closed();
    });
    holding = true;
  }
  start(seed);
  if (seed !== undefined) command(MenuItem.STARTG);
}

function start(seed) {
  $("closed").hidden = true;
  if (notice.dataset.about === "watching") notice.hidden = true;
  watching = null;
  if (seed === undefined) online?.forget();
  plan(engine.start(storage.read(), seed ?? crypto.getRandomValues(new Uint32Array(1))[0]));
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
    if (document.visibilityState === "visible") {
      sayWhyPaused();
      return;
    }
    keepSettings();
    pausedUnseen = pauseForPlayer() || pausedUnseen;
  });
  window.addEventListener("pagehide", () => keepSettings());
  window.addEventListener("resize", fit);
  $("version").addEventListener("cancel", (e) => e.preventDefault());
  $("version").addEventListener("keydown", (e) => {
    if (e.code === "KeyP") plan(engine.hiddenKey());
  });
  $("version-ok").addEventListener("click", closeVersion);
  $("again").addEventListener("click", () => play());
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
  parts = new Parts(engine, watch, cover);
  gameParts = new GameParts($("game-parts"), engine, (part) => !watching && plan(engine.clickPart(part)));
  new Pointer($("client"), screen, engine, plan, $("tip"));
  listen();
  await play();
  online = new Online({
    play,
    inPlay: () => !watching && [Phase.Playing, Phase.Paused].includes(engine.phase()),
    stop: () => command(MenuItem.STOPG),
    ended: () => engine.phase() === Phase.Ended,
    recording: () => engine.recording(),
    tick: () => JSON.parse(engine.dump()).tick,
    score: () => JSON.parse(engine.dump()).Score,
    watch: watchOnline,
    show: (name) => parts.show(name),
  });
  online.probe();
  fit();
  $("client").focus();
  greet();
  // Once loaded, the page plays without a network too.
  keepOffline(offerNewBuild).catch(() => {});
  // The sounds come only with a player's action, long after the first frame: they load after it.
  await sounds.load(engine);
  // What the tests and the benchmark ask of the page.
  window.morvandelsik = { engine, ready: true, version: VERSION, watch, plan, online, sounds,
    watchPaused: () => watching?.paused?.() ?? false, timerPending: () => timer !== 0 };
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
  let begin = performance.now();
  // The moment the player paused the recording, or null while it plays.
  let pausedAt = null;
  watching = {
    pace: () => engine.replayPace(performance.now() - begin),
    // P, or the pause of the menus and the touch bar, holds the recording and lets it go on.
    pause: () => {
      if (pausedAt === null) {
        pausedAt = performance.now();
        clearTimeout(timer);
        timer = 0;
        return;
      }
      begin += performance.now() - pausedAt;
      pausedAt = null;
      plan(watching.pace());
    },
    paused: () => pausedAt !== null,
  };
  plan(watching.pace());
  return "";
}

// A game of the tables online, watched in real time: the notice names it and offers a game of the
// player's own.
function watchOnline(recording, title) {
  const error = watch(recording, true);
  if (error) return error;
  say(title, { label: text("stopWatching"), run: () => play() });
  notice.dataset.about = "watching";
  return "";
}

// A new player is greeted with the help, and every player until "Show at start" is cleared.
function greet() {
  const atStart = $("help-at-start");
  atStart.checked = engine.helpAtStart(storage.peek() ?? "");
  atStart.addEventListener("change", () => {
    helpChoice = atStart.checked;
    keepSettings();
  });
  if (atStart.checked) parts.show("help");
}

translatePage();
main().catch((error) => {
  say(`${text("cannotStart")}${error.message}`);
  throw error;
});
