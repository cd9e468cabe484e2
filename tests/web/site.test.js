// The site as players keep it: several tabs of one browser, play without a network from the first
// visit on, a new build put on the server while a page of the old one is open.
//   MORVANDELSIK_SITE     the built site (build-web/site)
// Every wait is for a condition, with a generous bound: the machine may be busy.
import assert from "node:assert/strict";
import { cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { after, before, describe, test } from "node:test";
import { launch, openPage } from "./browser.js";
import { PLAYING, SETTINGS, WAIT, clickItem, kept, ready, waitForPhase } from "./page_steps.js";
import { serve } from "./server.js";

const SITE = process.env.MORVANDELSIK_SITE;
let chromium;

before(async () => {
  chromium = await launch();
});

after(async () => {
  await chromium?.close();
});

// A site of its own for a test that changes or stops its server.
async function ownSite(test, root = SITE) {
  const site = await serve(root);
  test.after(() => site.close());
  return site;
}

const noticeSays = (page, pattern) => page.waitForFunction((p) =>
  new RegExp(p).test(document.getElementById("notice").textContent) &&
  !document.getElementById("notice").hidden, WAIT, pattern.source);

describe("tabs of one browser", () => {
  test("only the tab that holds the game writes the settings", async (t) => {
    const site = await ownSite(t);
    const context = await chromium.browser.createBrowserContext();
    t.after(() => context.close());
    const tab = async () => {
      const page = await context.newPage();
      await page.goto(site.url);
      return page;
    };
    const first = await tab();
    await ready(first);
    const second = await tab();
    await noticeSays(second, /already open/);
    // What the second tab will play with: a best score won there earlier.
    const best = "[STATUS]\r\nSE=1\r\n[RECORD]\r\nHISCORE=12000\r\n";
    await second.evaluate((key, text) => localStorage.setItem(key, text), SETTINGS, best);
    await second.click("#notice button");
    await ready(second);
    await first.waitForFunction(() => !document.getElementById("closed").hidden, WAIT);
    await clickItem(second, 2, 4);
    const written = await kept(second);
    assert.match(written, /SE=0 *\r\n[^]*HISCORE=12000/);

    // The tab that lost the game goes out of sight and comes back, then is closed; a third tab
    // that never took the game over is closed too: none of them writes.
    await first.bringToFront();
    await second.bringToFront();
    const third = await tab();
    await noticeSays(third, /already open/);
    await third.close();
    await first.close();
    await second.bringToFront();
    assert.equal(await kept(second), written);
  });
});

describe("without a network", () => {
  test("after one visit every file is kept and the game plays with the server gone", async (t) => {
    const site = await ownSite(t);
    const { page, problems } = await openPage(chromium.browser, site);
    await page.evaluate(() => navigator.serviceWorker.ready);
    site.close();
    await page.reload();
    await ready(page);
    await page.evaluate(() => window.morvandelsik.plan(window.morvandelsik.engine.menu(0)));
    await waitForPhase(page, PLAYING);
    // The sounds load after the first frame: they are there too.
    const sounds = await page.evaluate(async () => (await Promise.all(
      ["CLICK", "GAMEOVER"].map(async (n) => (await fetch(`WAVE/${n}.WAV`)).ok))).every(Boolean));
    assert.ok(sounds);
    assert.deepEqual(problems, []);
    await page.close();
  });
});

// A copy of the site as the next build: another version, another page and the worker that knows it.
function nextBuild() {
  const root = mkdtempSync(join(tmpdir(), "morvandelsik-next-"));
  cpSync(SITE, root, { recursive: true });
  const edit = (file, from, to) => {
    const path = join(root, file);
    const text = readFileSync(path, "utf8");
    assert.match(text, from);
    writeFileSync(path, text.replace(from, to));
  };
  edit("build_info.js", /VERSION = "[^"]*"/, "VERSION = \"9.99\"");
  edit("index.html", /<\/head>/, "<meta name=\"next-build\" content=\"yes\">\n</head>");
  edit("sw.js", /BUILD = "[^"]*"/, "BUILD = \"next\"");
  return root;
}

describe("a new build", () => {
  test("is never mixed with the old one: the page offers it and loads it whole", async (t) => {
    const site = await ownSite(t);
    const { page, problems } = await openPage(chromium.browser, site);
    await page.evaluate(() => navigator.serviceWorker.ready);
    const next = nextBuild();
    t.after(() => rmSync(next, { recursive: true, force: true }));
    site.root = next;
    const build = () => page.evaluate(() => ({
      version: window.morvandelsik.version,
      page: document.querySelector("meta[name='next-build']") !== null,
    }));
    for (let i = 0; i < 2; ++i) {
      await page.reload();
      await ready(page);
      assert.deepEqual(await build(), { version: "1.01", page: false });
    }
    await noticeSays(page, /new version/);
    await page.click("#notice button");
    await page.waitForFunction(() => window.morvandelsik?.version === "9.99", WAIT);
    assert.deepEqual(await build(), { version: "9.99", page: true });
    assert.deepEqual(problems, []);
    await page.close();
  });
});
