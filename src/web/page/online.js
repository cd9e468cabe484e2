// Today's game and the tables online, where the page is served by the game's server: its own
// origin answers /api/daily. Served as a plain site, the page shows none of this and sends nothing
// more than that one question. Nothing the player did not choose leaves the page: a game is sent
// only when they press Submit, under the name they typed.

import { text } from "./texts.js";

const $ = (id) => document.getElementById(id);

// The name the player submits under, kept beside the settings.
export const NAME_KEY = "Morvandelsik.name";
// Today's games ended and not sent yet, kept until they are sent, for the day they were played.
export const UNSENT_KEY = "Morvandelsik.unsent";
// At most this many games wait to be sent; the oldest goes first.
const MAX_UNSENT = 8;
// A kept game's recording is no larger than the server takes in a submission.
const MAX_RECORDING = 2 << 20;
// A name on the tables: 1 to 20 characters, as the server takes them.
const MAX_NAME = 20;
// A server that does not answer within this long is taken as gone for this request.
const TIMEOUT_MS = 10000;

// The JSON answer of a request to the page's own server, or an Error that says what failed.
async function ask(path, init = {}) {
  let response;
  try {
    response = await fetch(path, { ...init, cache: "no-store", signal: AbortSignal.timeout(TIMEOUT_MS) });
  } catch {
    throw new Error(text("serverSilent"));
  }
  // The body is read whatever it holds: one left unread counts as a request broken off.
  const answer = await response.text().catch(() => "");
  const json = (response.headers.get("Content-Type") ?? "").startsWith("application/json");
  let body = null;
  try {
    body = json ? JSON.parse(answer) : null;
  } catch {
    // Garbage is no answer.
  }
  if (!response.ok || body === null || typeof body !== "object")
    throw new Error(body?.error ? text("serverRefused", body.error) : text("serverSilent"));
  return body;
}

const isDay = (day) => typeof day?.date === "string" && Number.isInteger(day.seed) &&
  day.seed >= 0 && typeof day.token === "string";

const isUnsent = (game) => typeof game?.date === "string" && typeof game.token === "string" &&
  typeof game.recording === "string" && game.recording.length <= MAX_RECORDING &&
  Number.isInteger(game.score);

// The games kept in the browser's storage for `date` (those of other days are no longer taken),
// or null where the browser keeps nothing.
function readUnsent(date) {
  let stored;
  try {
    stored = localStorage.getItem(UNSENT_KEY);
  } catch {
    return null;
  }
  try {
    const kept = JSON.parse(stored ?? "[]");
    return Array.isArray(kept) ? kept.filter((g) => isUnsent(g) && g.date === date) : [];
  } catch {
    return [];
  }
}

// Where the browser keeps nothing, or not that much, the games live as long as the page.
function writeUnsent(games) {
  try {
    if (games.length === 0) localStorage.removeItem(UNSENT_KEY);
    else localStorage.setItem(UNSENT_KEY, JSON.stringify(games));
  } catch {
    // Kept in memory all the same.
  }
}

// A recording the server takes holds its game's end: the page's recording stops at the last input,
// so the moment the game is seen ended is added as the window's close.
export function withEnd(recording, tick) {
  const tick0 = Number(/^tick0 (\d+)$/m.exec(recording)?.[1] ?? 0);
  const last = [...recording.matchAll(/^@(\d+) /gm)].reduce((m, r) => Math.max(m, Number(r[1])), 0);
  return `${recording}@${Math.max(last, (tick - tick0) >>> 0)} end\n`;
}

export class Online {
  // `game` gives what the page's game offers: play(seed), inPlay(), stop(), ended(), recording(),
  // tick(), score(), watch(text, title), and show(part) to open a part of the page.
  constructor(game) {
    this.game = game;
    this.day = null;
    // Today's game being played: its day and token, until its end is seen.
    this.playing = null;
    // Today's games ended and not sent yet, oldest first: their day, token, recording and score,
    // as the browser's storage keeps them, or in memory only where it keeps nothing.
    this.unsent = [];
    this.board = "daily";
    this.ownIds = new Set();
  }

  // Whether the page's origin is the game's server; only then do the online parts show.
  async probe() {
    try {
      const day = await ask("/api/daily");
      if (!isDay(day)) return false;
      this.day = day;
    } catch {
      return false;
    }
    this.listen();
    for (const el of document.querySelectorAll(".online")) el.hidden = false;
    // A game kept from an earlier visit waits in the tables part, which stays closed.
    this.unsent = this.kept(this.day.date);
    if (this.unsent.length > 0) this.offer(false);
    return true;
  }

  listen() {
    $("show-tables").addEventListener("click", () => this.show());
    for (const b of document.querySelectorAll(".play-today")) b.addEventListener("click", () => this.playToday());
    for (const tab of document.querySelectorAll("#online [role=tab]")) {
      tab.addEventListener("click", () => this.choose(tab.dataset.board));
      tab.addEventListener("keydown", (e) => this.arrowTabs(e));
    }
    $("submit-form").addEventListener("submit", (e) => {
      e.preventDefault();
      this.submit();
    });
    $("online-rows").addEventListener("click", (e) => {
      const id = e.target.closest("button")?.dataset.id;
      if (id) this.watchRow(id, e.target.closest("button").dataset.name);
    });
    try {
      $("player-name").value = localStorage.getItem(NAME_KEY) ?? "";
    } catch {
      // A browser that keeps nothing asks for the name each time.
    }
  }

  say(words) {
    $("online-status").textContent = words;
  }

  show() {
    this.game.show("online");
    this.fill();
  }

  // A new day's seed and token, asked for as the game starts, so that the token is no older than
  // the game. A game in play ends first, once the player agrees, as Stop ends it: its score counts.
  async playToday() {
    if (this.game.inPlay() && !(await askToEndTheGame())) return;
    this.say(text("askingDay"));
    try {
      const day = await ask("/api/daily");
      if (!isDay(day)) throw new Error(text("serverSilent"));
      this.day = day;
    } catch (error) {
      this.say(error.message);
      return;
    }
    this.say("");
    // A part over the game goes, so that the game is seen as it starts.
    if ($("online").classList.contains("over")) $("online").querySelector(".close").click();
    if (this.game.inPlay()) {
      this.game.stop();
      // Today's game stopped for another is kept as any of its ends would be.
      if (this.playing) this.keepPlayed(false);
    }
    this.playing = { date: this.day.date, token: this.day.token };
    await this.game.play(this.day.seed);
  }

  // After every pass: today's game, once ended, is kept to be sent, and the player asked.
  check() {
    if (this.playing && this.game.ended()) this.keepPlayed(true);
  }

  keepPlayed(open) {
    const recording = withEnd(this.game.recording(), this.game.tick());
    const done = { ...this.playing, recording, score: this.game.score() };
    this.playing = null;
    this.unsent = [...this.kept(done.date), done].slice(-MAX_UNSENT);
    writeUnsent(this.unsent);
    this.offer(open);
  }

  // The games kept for `date`: the storage's, which another page of the browser may have changed,
  // else those in memory.
  kept(date) {
    return readUnsent(date) ?? this.unsent.filter((g) => g.date === date);
  }

  // Another game started, or a recording watched, before today's game ended: it is no more.
  forget() {
    this.playing = null;
  }

  // The last game kept, offered in the tables part: opened for it at a game's end.
  offer(open) {
    const last = this.unsent.at(-1);
    const waiting = this.unsent.length > 1 ? ` ${text("gamesWaiting", this.unsent.length)}` : "";
    $("submit-what").textContent = text("todayScored", last.score) + waiting;
    $("submit-form").hidden = false;
    if (!open) return;
    this.show();
    $("player-name").focus();
  }

  async submit() {
    const name = $("player-name").value.trim();
    const game = this.unsent.at(-1);
    if (!game) return;
    if (name.length === 0 || [...name].length > MAX_NAME) {
      this.say(text("nameNeeded", MAX_NAME));
      $("player-name").focus();
      return;
    }
    try {
      localStorage.setItem(NAME_KEY, name);
    } catch {
      // The name is sent all the same.
    }
    this.say(text("sending"));
    $("submit-button").disabled = true;
    try {
      const entry = await ask("/api/games", {
        method: "POST",
        headers: { "Content-Type": "application/json" },
        body: JSON.stringify({ name, board: "daily", token: game.token, replay: game.recording }),
      });
      this.ownIds.add(String(entry.id));
      this.unsent = this.kept(game.date).filter((g) => g.recording !== game.recording);
      writeUnsent(this.unsent);
      if (this.unsent.length > 0) this.offer(false);
      else $("submit-form").hidden = true;
      this.say(text("ranked", entry.rank));
      this.board = "daily";
      await this.fill();
    } catch (error) {
      this.say(error.message);
    } finally {
      $("submit-button").disabled = false;
    }
  }

  choose(board) {
    this.board = board;
    this.fill();
  }

  // Left and Right move between the tabs, as in any tab list.
  arrowTabs(e) {
    if (e.key !== "ArrowLeft" && e.key !== "ArrowRight") return;
    e.preventDefault();
    const next = this.board === "daily" ? "all" : "daily";
    this.choose(next);
    document.querySelector(`#online [data-board=${next}]`).focus();
  }

  async fill() {
    for (const tab of document.querySelectorAll("#online [role=tab]")) {
      const chosen = tab.dataset.board === this.board;
      tab.setAttribute("aria-selected", String(chosen));
      tab.tabIndex = chosen ? 0 : -1;
    }
    const board = this.board;
    const path = board === "daily" ? `/api/boards/daily/${this.day.date}` : "/api/boards/all";
    let entries;
    try {
      entries = (await ask(path)).entries;
      if (!Array.isArray(entries)) throw new Error(text("serverSilent"));
    } catch (error) {
      this.say(error.message);
      return;
    }
    if (board !== this.board) return;
    $("online-rows").replaceChildren(...entries.map((entry) => this.row(entry)));
    $("online-empty").hidden = entries.length > 0;
    $("online-rows").querySelector(".own")?.scrollIntoView({ block: "nearest" });
  }

  row(entry) {
    const tr = document.createElement("tr");
    const own = this.ownIds.has(String(entry.id));
    tr.classList.toggle("own", own);
    if (own) tr.setAttribute("aria-current", "true");
    for (const value of [entry.rank, entry.name, entry.score, entry.power_level]) {
      const td = document.createElement("td");
      td.textContent = String(value);
      tr.append(td);
    }
    const td = document.createElement("td");
    const watch = document.createElement("button");
    watch.type = "button";
    watch.textContent = text("watchRow");
    watch.dataset.id = String(entry.id);
    watch.dataset.name = String(entry.name);
    watch.setAttribute("aria-label", text("watchGameOf", entry.name, entry.score));
    td.append(watch);
    tr.append(td);
    return tr;
  }

  async watchRow(id, name) {
    if (!/^\d+$/.test(id)) return;
    let recording;
    try {
      const response = await fetch(`/api/games/${id}/replay`, { cache: "no-store", signal: AbortSignal.timeout(TIMEOUT_MS) });
      if (!response.ok) throw new Error();
      recording = await response.text();
    } catch {
      this.say(text("serverSilent"));
      return;
    }
    this.playing = null;
    const error = this.game.watch(recording, text("watchingGameOf", name));
    if (error) this.say(error);
  }
}

// Asks whether the game in play may end; the game goes on while the question stands.
function askToEndTheGame() {
  const box = $("end-game");
  return new Promise((resolve) => {
    const answer = (yes) => {
      box.removeEventListener("close", onClose);
      if (box.open) box.close();
      resolve(yes);
    };
    const onClose = () => answer(false);
    box.addEventListener("close", onClose);
    $("end-game-yes").onclick = () => answer(true);
    $("end-game-no").onclick = () => answer(false);
    box.showModal();
    $("end-game-no").focus();
  });
}
