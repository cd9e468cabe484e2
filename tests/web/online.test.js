// Today's game and the tables online, in headless Chromium against the game's real server on the
// loopback, and the same page as a plain site, where it shows nothing of them.
//   MORVANDELSIK_SITE     the built site (build-web/site)
//   MORVANDELSIK_SERVER   morvandelsik-server
//   MORVANDELSIK_SHOTS    a folder for pictures of the page with its tables (optional)
import assert from "node:assert/strict";
import { join } from "node:path";
import { after, before, describe, test } from "node:test";
import { closeGreeting, launch, openPage } from "./browser.js";
import { startGameServer } from "./game_server.js";
import { ENDED, PLAYING, WAIT, clickItem, phase, state, waitForPhase } from "./page_steps.js";
import { serve } from "./server.js";

let chromium;
let server;

before(async () => {
  chromium = await launch();
  server = await startGameServer(process.env.MORVANDELSIK_SERVER, process.env.MORVANDELSIK_SITE);
});

after(async () => {
  await chromium?.close();
  await server?.close();
});

const shown = (page, selector) => page.$eval(selector, (el) => !el.hidden && el.getClientRects().length > 0);
const statusSays = (page, words) =>
  page.waitForFunction((w) => document.getElementById("online-status").textContent.includes(w), WAIT, words);

async function picture(page, name) {
  const folder = process.env.MORVANDELSIK_SHOTS;
  if (folder) await page.screenshot({ path: join(folder, name) });
}

describe("the page served by the game's server", () => {
  test("today's game played by keys, submitted under a name, ranked, and watched to the same end", async () => {
    const { page, problems } = await openPage(chromium.browser, { url: server.url }, { width: 1280, height: 800 });
    await page.waitForSelector("#links .play-today:not([hidden])", WAIT);
    const day = await page.evaluate(() => fetch("/api/daily").then((r) => r.json()));

    await page.click("#links .play-today");
    await waitForPhase(page, PLAYING);
    assert.match(await page.evaluate(() => window.morvandelsik.engine.recording()), new RegExp(`^seed ${day.seed}$`, "m"));
    await page.focus("#client");
    for (const key of ["ArrowLeft", "Space", "ArrowRight", "ArrowRight", "Space", "Space"]) await page.keyboard.press(key);
    await clickItem(page, 1, 2);
    await waitForPhase(page, ENDED);
    const played = await state(page);

    // The end offers the table, with the name field to fill once.
    await page.waitForSelector("#submit-form:not([hidden])", WAIT);
    assert.equal(await page.evaluate(() => document.activeElement.id), "player-name");
    await page.type("#player-name", "  Ada  ");
    await page.click("#submit-button");
    await statusSays(page, "number 1 ");
    assert.equal(await page.evaluate(() => localStorage.getItem("Morvandelsik.name")), "Ada");
    await page.waitForSelector("#online-rows tr.own", WAIT);
    const row = await page.$eval("#online-rows tr.own", (tr) => [...tr.cells].slice(0, 3).map((c) => c.textContent));
    assert.deepEqual(row, ["1", "Ada", String(played.Score)]);
    assert.equal(await page.$eval("#online-rows tr.own button", (b) => b.getAttribute("aria-label")),
      `Watch the game of Ada, ${played.Score} points`);
    await picture(page, "online-desktop.png");

    // Watched in the page's picture: P holds it, the player's keys do not reach it, and it ends
    // where the game ended.
    await page.click("#online-rows tr.own button");
    await page.waitForFunction(() => document.getElementById("notice").textContent.includes("Ada"), WAIT);
    await page.focus("#client");
    await page.keyboard.press("KeyP");
    await page.waitForFunction(() => window.morvandelsik.watchPaused() && !window.morvandelsik.timerPending(), WAIT);
    for (const key of ["ArrowLeft", "Space", "KeyB"]) await page.keyboard.press(key);
    await page.keyboard.press("KeyP");
    await page.waitForFunction(() => !window.morvandelsik.watchPaused(), WAIT);
    await waitForPhase(page, ENDED);
    const watched = await state(page);
    for (const key of ["Score", "PowerLevel", "Board"]) assert.deepEqual(watched[key], played[key], key);

    // Today's game is on today's table, not on the table of all time.
    const again = await page.evaluate(async () => {
      const id = document.querySelector("#online-rows tr.own button").dataset.id;
      return (await fetch(`/api/boards/all`).then((r) => r.json())).entries.some((e) => String(e.id) === id);
    });
    assert.equal(again, false, "today's game is on today's table only");
    assert.deepEqual(problems, []);
    await page.close();
  });

  test("a game not sent is kept across a reload and an offline moment, and sent later from the tables", async () => {
    const { page, problems } = await openPage(chromium.browser, { url: server.url }, { width: 1280, height: 800 });
    await page.waitForSelector("#links .play-today:not([hidden])", WAIT);
    await page.click("#links .play-today");
    await waitForPhase(page, PLAYING);
    await page.focus("#client");
    for (const key of ["ArrowRight", "Space", "Space"]) await page.keyboard.press(key);
    await clickItem(page, 1, 2);
    await waitForPhase(page, ENDED);
    const played = await state(page);
    await page.waitForSelector("#submit-form:not([hidden])", WAIT);

    // Kept in the browser, it waits in the tables part after a reload, which leaves the part shut.
    await page.reload();
    await page.waitForSelector("#links .play-today:not([hidden])", WAIT);
    await closeGreeting(page);
    assert.equal(await shown(page, "#online"), false);
    const unsent = await page.evaluate(() => JSON.parse(localStorage.getItem("Morvandelsik.unsent")));
    assert.equal(unsent.length, 1);
    assert.equal(unsent[0].score, played.Score);
    await page.click("#show-tables");
    await page.waitForSelector("#submit-form:not([hidden])", WAIT);
    assert.match(await page.$eval("#submit-what", (p) => p.textContent), new RegExp(`\\b${played.Score}\\b`));

    // Offline, the sending fails and the game stays; back online, it goes.
    await page.type("#player-name", "Lin");
    await page.setOfflineMode(true);
    await page.click("#submit-button");
    await statusSays(page, "does not answer");
    assert.ok(await page.evaluate(() => localStorage.getItem("Morvandelsik.unsent") !== null));
    await page.setOfflineMode(false);
    await page.click("#submit-button");
    await page.waitForSelector("#online-rows tr.own", WAIT);
    assert.equal(await page.$eval("#online-rows tr.own td:nth-child(2)", (td) => td.textContent), "Lin");
    assert.equal(await shown(page, "#submit-form"), false);
    assert.equal(await page.evaluate(() => localStorage.getItem("Morvandelsik.unsent")), null);
    // The submission sent offline failed, as it should have.
    assert.deepEqual(problems.filter((p) => !p.includes("/api/games") && !p.includes("ERR_INTERNET_DISCONNECTED")), []);
    await page.close();
  });

  test("today's game asked for during a game ends the game in play only once the player agrees", async () => {
    const { page, problems } = await openPage(chromium.browser, { url: server.url }, { width: 1280, height: 800 });
    await page.waitForSelector("#links .play-today:not([hidden])", WAIT);
    const day = await page.evaluate(() => fetch("/api/daily").then((r) => r.json()));
    await clickItem(page, 1, 0);
    await waitForPhase(page, PLAYING);
    const seedOf = () => page.evaluate(() => /^seed (\d+)$/m.exec(window.morvandelsik.engine.recording())[1]);
    const own = await seedOf();

    await page.click("#links .play-today");
    await page.waitForSelector("#end-game[open]", WAIT);
    await picture(page, "online-end-game.png");
    await page.keyboard.press("Space");
    await page.waitForSelector("#end-game:not([open])", WAIT);
    assert.equal(await phase(page), PLAYING, "the question's first answer keeps the game");
    assert.equal(await seedOf(), own);

    await page.click("#links .play-today");
    await page.waitForSelector("#end-game[open]", WAIT);
    await page.click("#end-game-yes");
    await page.waitForFunction((seed) => /^seed (\d+)$/m.exec(window.morvandelsik.engine.recording())?.[1] === seed,
      WAIT, String(day.seed));
    await waitForPhase(page, PLAYING);
    assert.deepEqual(problems, []);
    await page.close();
  });

  test("on a phone the tables open over the game", async () => {
    const { page, problems } = await openPage(chromium.browser, { url: server.url },
      { width: 390, height: 844, ratio: 3, touch: true });
    await page.waitForSelector("#show-tables:not([hidden])", WAIT);
    await page.click("#show-tables");
    await page.waitForSelector("#online-rows tr", WAIT);
    assert.ok(await shown(page, "#online .play-today"));
    assert.equal(await page.$eval("#online", (p) => p.classList.contains("over")), true);
    await picture(page, "online-phone.png");
    assert.deepEqual(problems, []);
    await page.close();
  });
});

describe("the page as a plain site", () => {
  test("shows no online part and asks nothing more than whether a server is there", async () => {
    const site = await serve(process.env.MORVANDELSIK_SITE);
    try {
      const { page, problems } = await openPage(chromium.browser, site, { width: 1280, height: 800 });
      await page.waitForFunction(() => window.morvandelsik.online !== undefined, WAIT);
      await page.waitForFunction(() => performance.getEntriesByType("resource").some((e) => e.name.endsWith("/api/daily")), WAIT);
      for (const selector of ["#links .play-today", "#show-tables", "#online"]) assert.equal(await shown(page, selector), false, selector);
      assert.deepEqual(site.failed, ["/api/daily"]);
      assert.deepEqual(problems, []);
      await page.close();
    } finally {
      site.close();
    }
  });
});
