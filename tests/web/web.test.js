// The web edition in headless Chromium, against the desktop program of the same sources.
//   MORVANDELSIK_SITE     the built site (build-web/site)
//   MORVANDELSIK_BINARY   the desktop program
// Every wait is for a condition, with a generous bound: the machine may be busy.
import assert from "node:assert/strict";
import { readFileSync, readdirSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { after, before, describe, test } from "node:test";
import { launch, openPage } from "./browser.js";
import { PNG } from "pngjs";
import { Desktop } from "./desktop.js";
import { PAUSED, PLAYING, WAIT, chord, clickItem, phase, state, waitForPhase } from "./page_steps.js";
import { serve } from "./server.js";

const ROOT = new URL("../..", import.meta.url).pathname;
// "v1.01" for 1.0.1, from the version every build reads.
const [MAJOR, MINOR, PATCH] = readFileSync(join(ROOT, "VERSION"), "utf8").trim().split(".");
const VERSION_TEXT = `Morvandelsik v${MAJOR}.${MINOR}${PATCH}`;
const REPLAYS = join(ROOT, "tests/replays");

let site;
let chromium;
let desktop;

before(async () => {
  site = await serve(process.env.MORVANDELSIK_SITE);
  chromium = await launch();
  desktop = new Desktop(process.env.MORVANDELSIK_BINARY, join(ROOT, "assets"));
});

after(async () => {
  await chromium?.close();
  site?.close();
  desktop?.remove();
});


// The picture as the screen shows it, read back from a screenshot a game pixel at a time: its size
// in device pixels per game pixel, the RGBA of each game pixel, and whether every block of device
// pixels is one colour.
async function readCanvas(page) {
  const box = await page.$eval("#client", (c) => {
    const r = c.getBoundingClientRect();
    return { left: r.left, top: r.top, width: r.width, height: r.height, ratio: devicePixelRatio };
  });
  const shot = PNG.sync.read(await page.screenshot({ type: "png" }));
  const w = 161;
  const h = 331;
  const f = Math.round((box.width * box.ratio) / w);
  const left = Math.round(box.left * box.ratio);
  const top = Math.round(box.top * box.ratio);
  const at = (x, y) => ((top + y) * shot.width + left + x) * 4;
  const rgba = [];
  let crisp = true;
  for (let y = 0; y < h; ++y)
    for (let x = 0; x < w; ++x) {
      const first = at(x * f, y * f);
      rgba.push(...shot.data.subarray(first, first + 4));
      for (let dy = 0; dy < f && crisp; ++dy)
        for (let dx = 0; dx < f; ++dx)
          for (let i = 0; i < 4; ++i) crisp &&= shot.data[at(x * f + dx, y * f + dy) + i] === shot.data[first + i];
    }
  return { factor: f, height: Math.round((box.height * box.ratio) / h), rgba, crisp, cssWidth: box.width };
}

describe("the picture", () => {
  const cases = [
    { name: "at the game's own size", width: 200, height: 380, ratio: 1, factor: 1 },
    { name: "enlarged on a screen of two device pixels a pixel", width: 400, height: 800, ratio: 2, factor: 4 },
    { name: "on a phone in portrait", width: 360, height: 740, ratio: 3, factor: 6, touch: true },
  ];
  for (const c of cases) {
    test(`the first frame is the desktop's, pixel for pixel, ${c.name}`, async () => {
      const expected = desktop.screenshot();
      const { page, problems } = await openPage(chromium.browser, site, c);
      const shown = await readCanvas(page);
      assert.equal(shown.factor, c.factor);
      assert.equal(shown.height, c.factor);
      assert.equal(shown.cssWidth, (161 * c.factor) / c.ratio);
      assert.ok(shown.crisp, "every game pixel is a block of one colour");
      assert.equal(expected.width, 161);
      assert.equal(expected.height, 331);
      const differ = shown.rgba.findIndex((v, i) => v !== expected.data[i]);
      assert.equal(differ, -1, `first differing pixel ${Math.floor(differ / 4) % 161}, ${Math.floor(differ / 4 / 161)}`);
      assert.deepEqual(problems, []);
      await page.close();
    });
  }
});

describe("replays", () => {
  test("every replay of the repository gives the desktop's dumps and pictures in the browser", async () => {
    const { page, problems } = await openPage(chromium.browser, site);
    for (const name of readdirSync(REPLAYS).filter((n) => n.endsWith(".replay"))) {
      const file = join(REPLAYS, name);
      const expected = desktop.play(file);
      const played = await page.evaluate((text) => {
        const error = window.morvandelsik.watch(text, false);
        const { engine } = window.morvandelsik;
        return error ? { error } : { dumps: engine.replayDumps(), shots: engine.replayShots() };
      }, readFileSync(file, "utf8"));
      assert.ok(Object.keys(expected.dumps).length > 0, `${name} writes dumps`);
      assert.deepEqual(played.dumps, expected.dumps, name);
      assert.deepEqual(Object.keys(played.shots), Object.keys(expected.shots), name);
      for (const [shot, rgb] of Object.entries(expected.shots))
        assert.ok(rgb.every((v, i) => v === played.shots[shot][i]), `${name}: ${shot}`);
    }
    assert.deepEqual(problems, []);
    await page.close();
  });

  test("a friend's game watched to its end leaves the player's settings in the storage alone", async () => {
    const { page, problems } = await openPage(chromium.browser, site);
    const own = "[STATUS]\nSE=1\n[RECORD]\nHISCORE=4321\n";
    const reload = async () => {
      await page.reload();
      await page.waitForFunction(() => window.morvandelsik?.ready === true, WAIT);
    };
    // The page writes its settings when it goes away: the player's own text is put in after that,
    // before the new page's scripts run.
    const { identifier } = await page.evaluateOnNewDocument(
      (t) => localStorage.setItem("Morvandelsik.ini", t), own);
    await reload();
    await page.removeScriptToEvaluateOnNewDocument(identifier);
    const friends = "morvandelsik-replay 2\nseed 5\ntick0 1000\nsound off\nbest 99999\n" +
      "@0 menu STARTG\n@500 menu STOPG\n@9000 menu STARTG\n@9500 menu STOPG\n@20000 end\n";
    assert.equal(await page.evaluate((text) => window.morvandelsik.watch(text, false), friends), "");
    // Not those of a game watched.
    await reload();
    assert.equal(await page.evaluate(() => localStorage.getItem("Morvandelsik.ini")), own);
    assert.deepEqual(problems, []);
    await page.close();
  });
});

// A game the player's way; its recording, played by the desktop, ends in the browser's state.
async function playsBackOnDesktop(page, name) {
  const live = await page.evaluate(() => window.morvandelsik.engine.recordDump("end.json"));
  const recording = await page.evaluate(() => window.morvandelsik.engine.recording());
  const file = join(desktop.folder, name);
  writeFileSync(file, recording);
  assert.equal(desktop.play(file).dumps["end.json"], `${live}\n`);
}

const throws = async (page) => (await state(page)).ThrowCount;

describe("playing", () => {
  test("keys play a game whose recording the desktop plays to the same state", async () => {
    const { page, problems } = await openPage(chromium.browser, site);
    await chord(page, "Control", "KeyN");
    await waitForPhase(page, 1);
    for (const key of ["ArrowRight", "ArrowRight", "ArrowLeft"]) {
      const before = await throws(page);
      await page.keyboard.press(key);
      await page.keyboard.press("Space");
      await page.waitForFunction((n) => JSON.parse(window.morvandelsik.engine.dump()).ThrowCount > n, WAIT, before);
    }
    await page.keyboard.press("KeyB");
    // The page stands still for a while, as a throttled tab does: the clock jumps as on the
    // desktop, and the recording keeps the jump.
    await page.keyboard.down("ArrowLeft");
    await page.evaluate(() => {
      const until = performance.now() + 700;
      while (performance.now() < until);
    });
    await page.keyboard.up("ArrowLeft");
    assert.match(await page.evaluate(() => window.morvandelsik.engine.recording()), /^@\d+ skip \d+$/m);
    await playsBackOnDesktop(page, "keys.replay");
    assert.deepEqual(problems, []);
    await page.close();
  });

  test("touches move the cursor to their column and throw there", async () => {
    const { page, problems } = await openPage(chromium.browser, site, { width: 360, height: 740, ratio: 2, touch: true });
    await page.evaluate(() => window.morvandelsik.plan(window.morvandelsik.engine.menu(0)));
    const box = await (await page.$("#client")).boundingBox();
    const scale = box.width / 161;
    // The middle of a column of the well, a little below its top.
    const column = (c) => ({ x: box.x + (5 + 2 + 21 * (c - 1) + 10) * scale, y: box.y + 70 * scale });
    for (const c of [1, 7, 4]) {
      const before = await throws(page);
      await page.touchscreen.tap(column(c).x, column(c).y);
      await page.waitForFunction((n) => JSON.parse(window.morvandelsik.engine.dump()).ThrowCount > n, WAIT, before);
      assert.equal((await state(page)).CursorCol, c);
    }
    // A drag along the top moves the cursor without throwing.
    const before = await throws(page);
    await page.touchscreen.touchStart(column(4).x, column(4).y);
    await page.touchscreen.touchMove(column(2).x, column(2).y);
    await page.waitForFunction(() => JSON.parse(window.morvandelsik.engine.dump()).CursorCol === 2, WAIT);
    await page.touchscreen.touchEnd();
    assert.equal(await throws(page), before);
    await playsBackOnDesktop(page, "touch.replay");
    assert.deepEqual(problems, []);
    await page.close();
  });

  test("a page out of sight pauses its game as P does, says so on return, and plays back alike", async () => {
    const { page, problems } = await openPage(chromium.browser, site);
    await chord(page, "Control", "KeyN");
    await waitForPhase(page, PLAYING);
    const other = await page.browserContext().newPage();
    await other.bringToFront();
    await waitForPhase(page, PAUSED);
    const unseen = await throws(page);
    assert.match(await page.evaluate(() => window.morvandelsik.engine.recording()), /^@\d+ menu PAUSEG$/m);
    await page.bringToFront();
    await page.waitForFunction(() => /paused while this page was out of sight/.test(
      document.getElementById("notice").textContent), WAIT);
    // No auto-throw filled the well while the player could not see it.
    assert.equal(await phase(page), PAUSED);
    assert.equal(await throws(page), unseen);
    await page.keyboard.press("KeyP");
    await waitForPhase(page, PLAYING);
    assert.ok(await page.$eval("#notice", (n) => n.hidden), "said no more once the game goes on");
    await playsBackOnDesktop(page, "unseen.replay");
    assert.deepEqual(problems, []);
    await other.close();
    await page.close();
  });

  test("a whole game to its end keeps its best score and makes no error or failed request", async () => {
    const { page, problems } = await openPage(chromium.browser, site);
    await clickItem(page, 1, 0);
    await waitForPhase(page, 1);
    // Space held throws into one column until it tops out.
    await page.keyboard.down("Space");
    await waitForPhase(page, 4);
    await page.keyboard.up("Space");
    const score = (await state(page)).Score;
    const kept = await page.evaluate(() => localStorage.getItem("Morvandelsik.ini"));
    // Ctrl+H: the table of best games, with this game when it scored.
    await chord(page, "Control", "KeyH");
    const rows = await page.$$eval("#best tbody tr", (trs) => trs.map((tr) => tr.children[1].textContent));
    assert.deepEqual(rows, score > 0 ? [String(score)] : []);
    if (score > 0) {
      assert.match(kept, new RegExp(`HISCORE=${score}\\b`));
      assert.match(kept, new RegExp(`RANK1=${score},\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d,\\d`));
    }
    assert.deepEqual(problems, []);
    // The one question for a server of the game is all a plain site does not answer.
    assert.deepEqual(site.failed.filter((url) => url !== "/api/daily"), []);
    await page.close();
  });
});

describe("the window's parts", () => {
  test("the menus work by keyboard and mouse, with their check marks and disabled items", async () => {
    const { page, problems } = await openPage(chromium.browser, site);
    const item = (n) => page.$eval(`li[data-item='${n}']`, (li) => ({
      disabled: li.getAttribute("aria-disabled"), checked: li.getAttribute("aria-checked") }));
    assert.equal((await item(1)).disabled, "true");
    // Alt+G opens the game menu; its access key S starts a game.
    await chord(page, "Alt", "KeyG");
    await page.keyboard.press("KeyS");
    await waitForPhase(page, 1);
    assert.equal((await item(0)).disabled, "true");
    assert.equal((await item(1)).disabled, "false");
    // Arrows and Enter: the pause item.
    await chord(page, "Alt", "KeyG");
    await page.keyboard.press("ArrowDown");
    await page.keyboard.press("Enter");
    await waitForPhase(page, 2);
    assert.equal((await item(1)).checked, "true");
    // A disabled item does nothing.
    await clickItem(page, 1, 0);
    assert.equal(await phase(page), 2);
    // The mouse switches the sound off, and the switch is kept.
    assert.equal((await item(4)).checked, "true");
    await clickItem(page, 2, 4);
    assert.equal((await item(4)).checked, "false");
    assert.match(await page.evaluate(() => localStorage.getItem("Morvandelsik.ini")), /SE=0/);
    assert.deepEqual(problems, []);
    await page.close();
  });

  test("the control bar's buttons work with the mouse and show their tool tips", async () => {
    const { page, problems } = await openPage(chromium.browser, site);
    const box = await (await page.$("#client")).boundingBox();
    const scale = box.width / 161;
    // A point of the control bar (x from its left edge), which stands at 5, 306 in the picture.
    const bar = (x) => ({ x: box.x + (5 + x) * scale, y: box.y + (306 + 9) * scale });
    const tip = async (x) => {
      await page.mouse.move(bar(x).x, bar(x).y);
      return page.$eval("#tip", (t) => (t.hidden ? "" : t.textContent));
    };
    assert.equal(await tip(75), "ｽﾀｰﾄ");
    assert.equal(await tip(130), "ﾎﾟｰｽﾞ(無効)");
    await page.mouse.click(bar(75).x, bar(75).y);
    await waitForPhase(page, PLAYING);
    assert.equal(await tip(75), "ﾌﾟﾚｲ中");
    await page.mouse.click(bar(130).x, bar(130).y);
    await waitForPhase(page, 2);
    assert.equal(await tip(130), "ﾎﾟｰｽﾞ解除");
    assert.deepEqual(problems, []);
    await page.close();
  });

  test("the version box freezes the game while it is open; its hidden key still works", async () => {
    const { page, problems } = await openPage(chromium.browser, site);
    await page.evaluate(() => window.morvandelsik.plan(window.morvandelsik.engine.menu(0)));
    await clickItem(page, 2, 5);
    assert.ok(await page.$eval("#version", (d) => d.open));
    assert.equal(await page.$eval("#version-text", (p) => p.textContent), VERSION_TEXT);
    const frozen = (await state(page)).tick;
    // Escape does not close the box; the game stands where it stood, with no timer to move it.
    await page.keyboard.press("Escape");
    await page.keyboard.press("KeyP");
    assert.ok(await page.$eval("#version", (d) => d.open));
    assert.equal(await page.evaluate(() => window.morvandelsik.timerPending()), false);
    const during = await state(page);
    assert.equal(during.tick, frozen);
    assert.equal(during.PowerLevel, 9);
    await page.click("#version-ok");
    await page.waitForFunction((t) => JSON.parse(window.morvandelsik.engine.dump()).tick > t, WAIT, frozen);
    assert.deepEqual(problems, []);
    await page.close();
  });

  test("the settings survive a reload; damaged storage gives the defaults and is kept aside", async () => {
    const { page, problems } = await openPage(chromium.browser, site);
    const checked = () => page.evaluate(() => (window.morvandelsik.engine.menuState(4) & 2) !== 0);
    const reload = async () => {
      await page.reload();
      await page.waitForFunction(() => window.morvandelsik?.ready === true, WAIT);
    };
    // The game writes its values when the page goes away: the stored text is changed after that,
    // before the new page's scripts run.
    const startWith = async (text) => {
      const { identifier } = await page.evaluateOnNewDocument(
        (t) => localStorage.setItem("Morvandelsik.ini", t), text);
      await reload();
      await page.removeScriptToEvaluateOnNewDocument(identifier);
    };
    await clickItem(page, 2, 4);
    await reload();
    assert.equal(await checked(), false);

    const text = "[STATUS]\r\nSE=1\r\n[RECORD]\r\nHISCORE=1234\r\n[MINE]\r\nX=1\r\n" +
      "[BEST]\r\nRANK1=1234,2026-01-02 03:04:05,2\r\n";
    await startWith(text);
    assert.equal(await checked(), true);
    assert.equal(await page.evaluate(() => window.morvandelsik.engine.bestGames()), "1234,2026-01-02 03:04:05,2\n");
    // What the page keeps is the stored text with the game's values: here, as it stood.
    assert.equal(await page.evaluate((t) => window.morvandelsik.engine.settingsNow(t), text), text);

    const damaged = "{\"not\": \"settings\"}\0";
    await startWith(damaged);
    assert.equal(await checked(), true);
    assert.equal(await page.evaluate(() => localStorage.getItem("Morvandelsik.ini.damaged")), damaged);
    assert.ok(await page.$eval("#notice", (n) => !n.hidden));
    assert.deepEqual(problems, []);
    await page.close();
  });

  test("a browser that keeps nothing lets the game play and says so once", async () => {
    const { page, problems } = await openPage(chromium.browser, site, {
      before: () => {
        Storage.prototype.setItem = () => {
          throw new DOMException("The quota has been exceeded.", "QuotaExceededError");
        };
      },
    });
    const notices = () => page.$eval("#notice", (n) => (n.hidden ? "" : n.textContent));
    await clickItem(page, 2, 4);
    const said = await notices();
    assert.match(said, /cannot be kept/);
    await clickItem(page, 2, 4);
    await page.evaluate(() => window.morvandelsik.plan(window.morvandelsik.engine.menu(0)));
    await waitForPhase(page, 1);
    assert.equal(await notices(), said);
    assert.deepEqual(problems, []);
    await page.close();
  });

  test("a second page of the browser takes the game over only when asked", async () => {
    const first = await openPage(chromium.browser, site);
    const context = first.page.browserContext();
    const second = await context.newPage();
    await second.goto(site.url);
    await second.waitForFunction(() => !document.getElementById("notice").hidden, WAIT);
    assert.equal(await second.evaluate(() => window.morvandelsik?.ready), undefined);
    await second.click("#notice button");
    await second.waitForFunction(() => window.morvandelsik?.ready === true, WAIT);
    await first.page.waitForFunction(() => !document.getElementById("closed").hidden, WAIT);
    assert.deepEqual(first.problems, []);
    await second.close();
    await first.page.close();
  });

  test("the audio rests while the game is quiet, and the game's next sound wakes it", async () => {
    const { page, problems } = await openPage(chromium.browser, site, {
      before: () => {
        window.soundsStarted = 0;
        const start = AudioBufferSourceNode.prototype.start;
        AudioBufferSourceNode.prototype.start = function (...args) {
          window.soundsStarted += 1;
          return start.apply(this, args);
        };
      },
    });
    // The click that closed the greeting let the audio run; with nothing to sound it rests.
    const audio = (state) => page.waitForFunction((s) => window.morvandelsik.sounds.context?.state === s, WAIT, state);
    await audio("suspended");
    // A game stopped at once ends with its sound, asked for by no key or touch.
    await page.evaluate(() => {
      const { engine, plan } = window.morvandelsik;
      plan(engine.menu(0));
      plan(engine.menu(2));
    });
    await audio("running");
    assert.ok(await page.evaluate(() => window.soundsStarted) > 0, "the sound played");
    await audio("suspended");
    assert.deepEqual(problems, []);
    await page.close();
  });

  test("between games no timer runs", async () => {
    const { page } = await openPage(chromium.browser, site);
    assert.equal(await page.evaluate(() => window.morvandelsik.timerPending()), false);
    await page.close();
  });
});
