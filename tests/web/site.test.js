// The site as players keep and meet it: several tabs of one browser, play without a network from
// the first visit on, a new build put on the server while a page of the old one is open, phones
// held upright and on their side, the help that greets a new player, and a screen reader's view.
//   MORVANDELSIK_SITE     the built site (build-web/site)
// Every wait is for a condition, with a generous bound: the machine may be busy.
import assert from "node:assert/strict";
import { cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { after, before, describe, test } from "node:test";
import { closeGreeting, launch, openPage } from "./browser.js";
import { PAUSED, PLAYING, SETTINGS, WAIT, clickItem, kept, phase, ready, waitForPhase } from "./page_steps.js";
import { serve } from "./server.js";

const SITE = process.env.MORVANDELSIK_SITE;
let chromium;
let shared;
// The site the tests that leave it as it is share.
const site = () => shared;

before(async () => {
  chromium = await launch();
  shared = await serve(SITE);
});

after(async () => {
  await chromium?.close();
  shared?.close();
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
    await closeGreeting(second);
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

// Every target a finger can touch that is smaller than 44 by 44 CSS pixels, by its text.
const smallTargets = (page) => page.evaluate(() =>
  [...document.querySelectorAll("button, label, input, [role^='menuitem']")]
    .filter((el) => el.getClientRects().length > 0 && !el.closest(".unseen") && !el.closest("label input"))
    .map((el) => ({ el, r: el.getBoundingClientRect() }))
    .filter(({ r }) => r.width < 44 || r.height < 44)
    .map(({ el, r }) => `${el.textContent.trim() || el.id} ${r.width}x${r.height}`));

const rect = (page, selector) => page.$eval(selector, (el) => {
  const r = el.getBoundingClientRect();
  return { left: r.left, top: r.top, right: r.right, bottom: r.bottom, width: r.width, height: r.height };
});

describe("on a phone", () => {
  const phones = [
    { name: "upright", width: 390, height: 844, pictureWidth: 161 * 7 / 3 },
    { name: "on its side", width: 844, height: 390, pictureWidth: 161 },
  ];
  for (const phone of phones) {
    test(`held ${phone.name}, every target fits a finger and the picture fits the screen`, async () => {
      const { page, problems } = await openPage(chromium.browser, site(), { ...phone, ratio: 3, touch: true });
      assert.deepEqual(await smallTargets(page), []);
      // The menus' items too.
      await page.tap("#menubar .menu:nth-child(1) > button");
      assert.deepEqual(await smallTargets(page), []);
      await page.tap("#menubar .menu:nth-child(1) > button");
      // The version box's button too.
      await page.tap("#menubar .menu:nth-child(2) > button");
      await page.tap("li[data-item='5']");
      assert.deepEqual(await smallTargets(page), []);
      await page.tap("#version-ok");
      const picture = await rect(page, "#client");
      assert.ok(Math.abs(picture.width - phone.pictureWidth) < 0.5, `${picture.width} wide`);
      assert.ok(picture.top >= 0 && picture.left >= 0 && picture.bottom <= phone.height && picture.right <= phone.width);
      for (const bar of ["#menubar", "#touchbar"]) {
        const r = await rect(page, bar);
        assert.ok(r.bottom <= phone.height, `${bar} on the screen`);
        if (phone.width > phone.height) assert.ok(r.right <= picture.left || r.left >= picture.right, `${bar} beside the well`);
      }
      assert.deepEqual(problems, []);
      await page.close();
    });
  }

  test("turned on its side and back, the picture takes its size again", async () => {
    const upright = { width: 390, height: 844, deviceScaleFactor: 3, hasTouch: true, isMobile: true };
    const { page, problems } = await openPage(chromium.browser, site(), { ...upright, ratio: 3, touch: true });
    const before = await rect(page, "#client");
    await page.setViewport({ ...upright, width: 844, height: 390 });
    await page.waitForFunction(() => document.getElementById("client").getBoundingClientRect().width < 200, WAIT);
    await page.setViewport(upright);
    await page.waitForFunction((w) => document.getElementById("client").getBoundingClientRect().width === w, WAIT, before.width);
    assert.deepEqual(problems, []);
    await page.close();
  });

  test("a swipe over the game scrolls and zooms nothing", async () => {
    const { page, problems } = await openPage(chromium.browser, site(), { width: 390, height: 844, ratio: 3, touch: true });
    await page.evaluate(() => window.morvandelsik.plan(window.morvandelsik.engine.menu(0)));
    for (const selector of ["#touchbar", "#client"]) {
      const r = await rect(page, selector);
      const x = r.left + r.width / 2;
      await page.touchscreen.touchStart(x, r.bottom - 4);
      for (let y = r.bottom - 24; y > r.top - 300; y -= 20) await page.touchscreen.touchMove(x, y);
      await page.touchscreen.touchEnd();
      assert.deepEqual(await page.evaluate(() => [window.scrollY, window.visualViewport.scale]), [0, 1], selector);
    }
    assert.deepEqual(problems, []);
    await page.close();
  });
});

describe("the help", () => {
  test("greets a new player until they clear its \"Show at start\"", async () => {
    const { page, problems } = await openPage(chromium.browser, site(), { width: 1280, height: 800, greeted: false });
    assert.equal(await page.$eval("#help", (h) => h.hidden), false);
    assert.equal(await page.$eval("#help-at-start", (c) => c.checked), true);
    await page.click("#help-at-start");
    assert.match(await kept(page), /\[OPTIONS\]\r?\nHELP=0/);
    await page.reload();
    await ready(page);
    assert.equal(await page.$eval("#help", (h) => h.hidden), true);
    assert.deepEqual(problems, []);
    await page.close();
  });

  const sizes = [
    { name: "beside the game where there is room, the game running on", width: 1280, height: 800, beside: true },
    { name: "over the game where there is none, the game paused while it covers it", width: 400, height: 700, beside: false },
  ];
  for (const size of sizes) {
    test(`opens ${size.name}`, async () => {
      const { page, problems } = await openPage(chromium.browser, site(), size);
      await page.evaluate(() => window.morvandelsik.plan(window.morvandelsik.engine.menu(0)));
      await waitForPhase(page, PLAYING);
      await page.focus("#client");
      await page.keyboard.press("F1");
      const help = await rect(page, "#help");
      const game = await rect(page, "#window");
      assert.equal(help.left >= game.right, size.beside);
      assert.ok(help.bottom <= size.height && help.right <= size.width, "the help on the screen");
      assert.equal(await page.evaluate(() => window.scrollY), 0);
      assert.equal(await phase(page), size.beside ? PLAYING : PAUSED);
      await closeGreeting(page);
      await waitForPhase(page, PLAYING);
      assert.deepEqual(problems, []);
      await page.close();
    });
  }

  test("on a phone, its text scrolls in a box of its own, and its Close button stays in reach over none of it", async () => {
    const phone = { width: 390, height: 844 };
    const { page, problems } = await openPage(chromium.browser, site(), { ...phone, ratio: 3, touch: true, greeted: false });
    const close = await rect(page, "#help .close");
    assert.ok(close.width >= 44 && close.height >= 44, `Close ${close.width}x${close.height}`);
    assert.ok(close.top >= 0 && close.left >= 0 && close.bottom <= phone.height && close.right <= phone.width, "Close on the screen");
    for (const atEnd of [false, true]) {
      const { lines, lastWhole } = await shownLines(page, "#help", atEnd);
      assert.ok(lines.length > 10, "the help shows its text");
      const covered = lines.filter((l) => l.left < close.right && l.right > close.left && l.top < close.bottom && l.bottom > close.top);
      assert.deepEqual(covered.map((l) => l.text), [], atEnd ? "scrolled to its end" : "at its top");
      assert.equal(lastWhole, atEnd, "its last line is seen at its end, and only there");
    }
    // The page itself stays where it is: only the help's text scrolls.
    assert.equal(await page.evaluate(() => window.scrollY), 0);
    await page.tap("#help .close");
    assert.equal(await page.$eval("#help", (h) => h.getClientRects().length), 0, "the help gone");
    assert.deepEqual(problems, []);
    await page.close();
  });
});

// The lines of text a part shows, scrolled to its top or to its end, each cut to the boxes that
// scroll it (a line scrolled out of sight is none), as rects with the line's text; and whether its
// last line is seen whole.
const shownLines = (page, selector, atEnd) => page.$eval(selector, (part, end) => {
  const scrollers = [part, ...part.querySelectorAll("*")].filter((el) =>
    ["auto", "scroll", "hidden"].includes(getComputedStyle(el).overflowY));
  for (const s of scrollers) s.scrollTop = end ? s.scrollHeight : 0;
  const cut = (r, el) => {
    let box = { left: r.left, top: r.top, right: r.right, bottom: r.bottom };
    for (const s of scrollers.filter((s) => s.contains(el))) {
      const c = s.getBoundingClientRect();
      const top = c.top + s.clientTop;
      const left = c.left + s.clientLeft;
      box = { left: Math.max(box.left, left), top: Math.max(box.top, top),
        right: Math.min(box.right, left + s.clientWidth), bottom: Math.min(box.bottom, top + s.clientHeight) };
    }
    return box.right > box.left && box.bottom > box.top ? box : null;
  };
  const lines = [];
  let last = null;
  const walker = document.createTreeWalker(part, NodeFilter.SHOW_TEXT);
  for (let node = walker.nextNode(); node; node = walker.nextNode()) {
    if (!node.textContent.trim() || node.parentElement.closest(".close")) continue;
    const range = document.createRange();
    range.selectNodeContents(node);
    for (const r of range.getClientRects()) {
      last = { whole: r, seen: cut(r, node.parentElement) };
      if (last.seen) lines.push({ ...last.seen, text: node.textContent.trim().slice(0, 30) });
    }
  }
  const lastWhole = last?.seen ? last.seen.top <= last.whole.top && last.seen.bottom >= last.whole.bottom : false;
  return { lines, lastWhole };
}, atEnd);

// The accessibility tree as a screen reader gets it, as "role name: value" lines.
async function tree(page) {
  const lines = [];
  const walk = (node) => {
    if (node.role === "InlineTextBox") return;
    lines.push(`${node.role} ${node.name ?? ""}${node.value !== undefined ? `: ${node.value}` : ""}`.trim());
    for (const child of node.children ?? []) walk(child);
  };
  walk(await page.accessibility.snapshot({ root: await page.$("#game-parts"), interestingOnly: false }));
  return lines;
}

describe("for every player", () => {
  test("a screen reader finds the game's parts and hears its changes", async () => {
    const { page, problems } = await openPage(chromium.browser, site());
    const parts = await tree(page);
    for (const part of ["group Score", "StaticText 0", "group Next block", "StaticText none", "image Well",
      "group Power gauge", "meter Power level: 0", "button Show the best score", "button Quit Morvandelsik",
      "button Start a game", "button Pause", "status", "StaticText No game. Press the green button or Ctrl+N to start."])
      assert.ok(parts.includes(part), `${part} in\n${parts.join("\n")}`);
    // The phase is a live region; its buttons press the game's own.
    await page.$eval("#game-parts button:nth-of-type(3)", (b) => b.click());
    await waitForPhase(page, PLAYING);
    assert.ok((await tree(page)).includes("StaticText Playing"));
    assert.equal(await page.$eval("#game-parts [role='status']", (s) => s.textContent), "Playing");
    assert.deepEqual(problems, []);
    await page.close();
  });

  test("the page speaks the player's language, every part of it is reached by Tab, and a phone can keep it", async () => {
    const { page, problems } = await openPage(chromium.browser, site());
    assert.equal(await page.evaluate(() => document.documentElement.lang), "en");
    assert.equal(await page.$eval("#menubar", (m) => m.lang), "ja");
    await page.focus("#save-recording");
    await page.keyboard.press("Tab");
    assert.equal(await page.evaluate(() => document.activeElement.id), "watch-recording");
    assert.ok(await page.$("meta[name='theme-color']"));
    const icon = await page.$eval("link[rel='apple-touch-icon']", (l) => l.href);
    assert.ok((await page.evaluate((u) => fetch(u).then((r) => r.ok), icon)));
    await page.close();

    const japanese = await openPage(chromium.browser, site(), {
      before: () => Object.defineProperty(navigator, "languages", { get: () => ["ja-JP", "en-US"] }),
    });
    assert.equal(await japanese.page.evaluate(() => document.documentElement.lang), "ja");
    assert.equal(await japanese.page.$eval("#help-title", (h) => h.textContent), "遊び方");
    assert.equal(await japanese.page.$eval("#show-best", (h) => h.textContent), "ベスト10 (Ctrl+H)");
    assert.ok((await tree(japanese.page)).includes("group 得点"));
    assert.deepEqual([...problems, ...japanese.problems], []);
    await japanese.page.close();
  });
});
