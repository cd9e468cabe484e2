// Today's game and the tables online, where the page is served by the game's server: its own
// origin answers /api/daily. Served as a plain site, the page shows none of this and sends nothing
// more than that one question. Nothing the player did not choose leaves the page: a game is sent
// only when they press Submit, under the name they typed.

import { text } from "./texts.js";

const $ = (id) => document.getElementById(id);

// The name the player submits under, kept beside the settings.
export const NAME_KEY = "Morvandelsik.name";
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

// A recording the server takes holds its game's end: the page's recording stops at the last input,
// so the moment the game is seen ended is added as the window's close.
export function withEnd(recording, tick) {
  const tick0 = Number(/^tick0 (\d+)$/m.exec(recording)?.[1] ?? 0);
  const last = [...recording.matchAll(/^@(\d+) /gm)].reduce((m, r) => Math.max(m, Number(r[1])), 0);
  return `${recording}@${Math.max(last, (tick - tick0) >>> 0)} end\n`;
}

export class Online {
  // `game` gives what the page's game offers: play(seed), phase(), ended(), recording(), tick(),
  // watch(text, title), and show(part) to open a part of the page.
  constructor(game) {
    this.game = game;
    this.day = null;
    // Today's game being played: its day and token, until its end is seen.
    this.playing = null;
    // Today's game ended and not sent yet: its day, token, recording and score.
    this.done = null;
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
  // the game.
  async playToday() {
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
    this.playing = { date: this.day.date, token: this.day.token };
    await this.game.play(this.day.seed);
  }

  // After every pass: today's game, once ended, is kept to be sent, and the player asked.
  check() {
    if (!this.playing || !this.game.ended()) return;
    const recording = withEnd(this.game.recording(), this.game.tick());
    this.done = { ...this.playing, recording, score: this.game.score() };
    this.playing = null;
    this.offer();
  }

  // Another game started, or a recording watched, before today's game ended: it is no more.
  forget() {
    this.playing = null;
  }

  offer() {
    $("submit-what").textContent = text("todayScored", this.done.score);
    $("submit-form").hidden = false;
    this.show();
    $("player-name").focus();
  }

  async submit() {
    const name = $("player-name").value.trim();
    if (!this.done) return;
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
        body: JSON.stringify({ name, board: "daily", token: this.done.token, replay: this.done.recording }),
      });
      this.ownIds.add(String(entry.id));
      this.done = null;
      $("submit-form").hidden = true;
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
