// What the web edition costs: the transfer size of the site, the time from navigation to the first
// frame in headless Chromium, the processor time while a game plays in real time against the
// desktop program playing the same replay in the same run, against the floors of drawing (the same
// bands at the same moments put on the screen in each way a browser offers, bench/web_floor), and
// after a game against about:blank, and the timers between games.
//
//   node bench/web_benchmark.mjs [SITE] [PROGRAM] [RUNS]
//     SITE defaults to build-web/site (scripts/web builds it), PROGRAM to build/src/morvandelsik.
//
// Needs the web tests' packages (scripts/install-deps installs them). Figures drift with the load
// of the machine: the browser and the desktop run alternately, and the ratio is of their medians.
import { execFileSync, spawn } from "node:child_process";
import { cpSync, mkdirSync, mkdtempSync, readFileSync, readdirSync, rmSync, statSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { gzipSync } from "node:zlib";
import { launch, openPage } from "../tests/web/browser.js";
import { serve } from "../tests/web/server.js";

const ROOT = new URL("..", import.meta.url).pathname;
const SITE = process.argv[2] ?? join(ROOT, "build-web/site");
const PROGRAM = process.argv[3] ?? join(ROOT, "build/src/morvandelsik");
const RUNS = Number(process.argv[4] ?? 3);
const TICKS = sysconfClockTicks();
// The timeline of a run, in ms from the start of the replay: the game plays between the start and
// the stop command, and the processor time is taken inside it.
const T_START = 1500;
const T_FROM = 2500;
const T_TO = 26500;
const T_STOP = 27000;
const T_END = 28000;
const IDLE_MS = 10000;
// A phone's screen: the picture at seven device pixels a game pixel.
const VIEW = { width: 390, height: 844, ratio: 3 };
const WAYS = ["scaled", "pixelated", "webgl", "worker"];

function sysconfClockTicks() {
  return Number(execFileSync("getconf", ["CLK_TCK"]).toString());
}

// The player's moves: every 1.2 s a walk of one to three columns, then a throw.
function replayText() {
  const lines = ["morvandelsik-replay 1", "seed 10", `@${T_START} menu STARTG`];
  const walks = [["Left", 1], ["Right", 2], ["Left", 3], ["Right", 1], ["Right", 2], ["Left", 2]];
  for (let t = T_START + 1000, i = 0; t + 400 < T_STOP - 500; ++i) {
    const [key, count] = walks[i % walks.length];
    for (let k = 0; k < count; ++k, t += 120) lines.push(`@${t} down ${key}`, `@${t + 60} up ${key}`);
    lines.push(`@${t} down Space`, `@${t + 50} up Space`);
    t += 1200 - 120 * count;
  }
  lines.push(`@${T_STOP} menu STOPG`, `@${T_END} dump end.json`);
  return `${lines.join("\n")}\n`;
}

// Processor seconds of a process and all its descendants.
function cpuOfTree(pid) {
  let seconds = 0;
  const children = new Map();
  for (const entry of readdirSync("/proc").filter((n) => /^\d+$/.test(n))) {
    try {
      const stat = readFileSync(`/proc/${entry}/stat`, "utf8");
      const fields = stat.slice(stat.lastIndexOf(")") + 2).split(" ");
      children.set(Number(entry), { parent: Number(fields[1]), cpu: (Number(fields[11]) + Number(fields[12])) / TICKS });
    } catch {
      // gone meanwhile
    }
  }
  const add = (p) => {
    seconds += children.get(p)?.cpu ?? 0;
    for (const [c, info] of children) if (info.parent === p) add(c);
  };
  add(pid);
  return seconds;
}

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];

function transferSizes() {
  const gz = (f) => gzipSync(readFileSync(join(SITE, f)), { level: 9 }).length;
  let site = 0;
  const walk = (dir) => {
    for (const n of readdirSync(dir)) {
      const p = join(dir, n);
      if (statSync(p).isDirectory()) walk(p);
      else if (!n.endsWith(".txt")) site += gzipSync(readFileSync(p), { level: 9 }).length;
    }
  };
  walk(SITE);
  return { js: gz("morvandelsik.js"), wasm: gz("morvandelsik.wasm"), site };
}

// Processor time of the whole browser (every process of it) over the span of a game, as a share of
// a core: with the game playing, and with the page standing between games (the browser's floor).
async function browserCpu(pid, play) {
  const begin = Date.now();
  await play();
  await sleep(T_FROM - (Date.now() - begin));
  const from = cpuOfTree(pid);
  await sleep(T_TO - (Date.now() - begin));
  return (cpuOfTree(pid) - from) / ((T_TO - T_FROM) / 1000);
}

// Notes every band put into a canvas, as [ms, x, y, w, h].
function noteBands() {
  window.bands = [];
  for (const type of [CanvasRenderingContext2D, OffscreenCanvasRenderingContext2D]) {
    const put = type.prototype.putImageData;
    type.prototype.putImageData = function (image, dx, dy, x = 0, y = 0, w = image.width, h = image.height) {
      window.bands.push([performance.now(), x, y, w, h]);
      return put.call(this, image, dx, dy, x, y, w, h);
    };
  }
}

async function browserRun(chromium, site, text) {
  const { page } = await openPage(chromium.browser, site, { ...VIEW, before: noteBands });
  const firstFrame = await page.evaluate(() => performance.getEntriesByName("first-frame")[0].startTime);
  const pid = chromium.browser.process().pid;
  const floor = await browserCpu(pid, async () => {});
  const cpu = await browserCpu(pid, () => page.evaluate((t) => {
    window.begin = performance.now();
    return window.morvandelsik.watch(t, true);
  }, text));
  const bands = await page.evaluate(() =>
    window.bands.filter(([t]) => t >= window.begin).map(([t, ...r]) => [t - window.begin, ...r]));
  const factor = await page.$eval("#client", (c) => Math.round((c.getBoundingClientRect().width * devicePixelRatio) / 161));
  await page.close();
  return { firstFrame, cpu, floor, bands, factor };
}

// A page of its own in a context of its own, at the benchmark's size.
async function bare(chromium, url) {
  const context = await chromium.browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport({ width: VIEW.width, height: VIEW.height, deviceScaleFactor: VIEW.ratio });
  await page.goto(url, { waitUntil: "load" });
  return { page, close: () => context.close() };
}

// The game's bands put on the screen in one way, over the same span as the game.
async function floorRun(chromium, floorSite, way, bands, factor) {
  const { page, close } = await bare(chromium, `${floorSite.url}?way=${way}`);
  await page.waitForFunction(() => window.ready === true);
  const cpu = await browserCpu(chromium.browser.process().pid,
    () => page.evaluate((b, f) => window.start(b, f), bands, factor));
  await close();
  return cpu;
}

// The processor time of the whole browser over IDLE_MS with one page open, as a share of a core.
async function idleCpu(chromium) {
  const pid = chromium.browser.process().pid;
  const from = cpuOfTree(pid);
  await sleep(IDLE_MS);
  return (cpuOfTree(pid) - from) / (IDLE_MS / 1000);
}

// After a game (the end banner blinks) against about:blank.
async function afterAGameRun(chromium, site) {
  const { page } = await openPage(chromium.browser, site, VIEW);
  await page.evaluate(() => {
    const { engine, plan } = window.morvandelsik;
    plan(engine.menu(0));
    plan(engine.menu(2));
  });
  await page.waitForFunction(() => window.morvandelsik.engine.phase() === 4, { timeout: 60000 });
  const afterAGame = await idleCpu(chromium);
  await page.close();
  const blank = await bare(chromium, "about:blank");
  const aboutBlank = await idleCpu(chromium);
  await blank.close();
  return { afterAGame, aboutBlank };
}


async function desktopRun(text) {
  const dir = mkdtempSync(join(tmpdir(), "morvandelsik-bench-"));
  cpSync(PROGRAM, join(dir, "morvandelsik"));
  cpSync(join(ROOT, "assets/WAVE"), join(dir, "WAVE"), { recursive: true });
  writeFileSync(join(dir, "game.replay"), text);
  // The dump goes to a folder of its own: the program refuses to write where its settings are.
  const out = join(dir, "out");
  mkdirSync(out);
  const child = spawn(join(dir, "morvandelsik"), ["--play", "game.replay", "--out", out], {
    cwd: dir, stdio: "ignore",
    env: { ...process.env, QT_QPA_PLATFORM: "offscreen", SDL_AUDIODRIVER: "dummy" },
  });
  const begin = Date.now();
  const done = new Promise((r) => child.on("exit", r));
  await sleep(T_FROM - (Date.now() - begin));
  const from = cpuOfTree(child.pid);
  await sleep(T_TO - (Date.now() - begin));
  const cpu = cpuOfTree(child.pid) - from;
  await done;
  rmSync(dir, { recursive: true, force: true });
  return cpu / ((T_TO - T_FROM) / 1000);
}

// Every timer, interval and animation frame the page asks for while no game runs.
async function timersBetweenGames(chromium, site) {
  const { page } = await openPage(chromium.browser, site, {
    before: () => {
      window.timerCalls = 0;
      for (const name of ["setTimeout", "setInterval", "requestAnimationFrame"]) {
        const original = window[name];
        window[name] = (...args) => {
          window.timerCalls += 1;
          return original.apply(window, args);
        };
      }
    },
  });
  const count = async () => {
    const before = await page.evaluate(() => window.timerCalls);
    await sleep(IDLE_MS);
    return (await page.evaluate(() => window.timerCalls)) - before;
  };
  const beforeAGame = await count();
  // A game started and stopped: the end banner blinks.
  await page.evaluate(() => {
    const { engine, plan } = window.morvandelsik;
    plan(engine.menu(0));
    plan(engine.menu(2));
  });
  await page.waitForFunction(() => window.morvandelsik.engine.phase() === 4, { timeout: 60000 });
  const afterAGame = await count();
  await page.close();
  return { beforeAGame, afterAGame };
}

const percent = (x) => `${(x * 100).toFixed(3)} %`;

async function main() {
  const sizes = transferSizes();
  console.log(`gzip: morvandelsik.js ${sizes.js} B, morvandelsik.wasm ${sizes.wasm} B, ` +
    `together ${((sizes.js + sizes.wasm) / 1024).toFixed(1)} KiB; the whole site ${(sizes.site / 1024).toFixed(1)} KiB`);
  const site = await serve(SITE);
  const floorSite = await serve(join(ROOT, "bench/web_floor"));
  const chromium = await launch();
  const text = replayText();
  const browser = [];
  const floors = [];
  const desktop = [];
  const frames = [];
  const ways = Object.fromEntries(WAYS.map((w) => [w, []]));
  const after = [];
  const blank = [];
  for (let run = 0; run < RUNS; ++run) {
    const b = await browserRun(chromium, site, text);
    browser.push(b.cpu);
    floors.push(b.floor);
    frames.push(b.firstFrame);
    // The floors right after the page, in the moments nearest to it.
    for (const way of WAYS) ways[way].push(await floorRun(chromium, floorSite, way, b.bands, b.factor));
    desktop.push(await desktopRun(text));
    const idle = await afterAGameRun(chromium, site);
    after.push(idle.afterAGame);
    blank.push(idle.aboutBlank);
    console.log(`run ${run + 1}: first frame ${b.firstFrame.toFixed(1)} ms; playing: browser ` +
      `${percent(b.cpu)} (${percent(b.floor)} between games), desktop ${percent(desktop[run])} of a core; ` +
      `${b.bands.length} bands at ${b.factor}x; floors ` +
      `${WAYS.map((w) => `${w} ${percent(ways[w][run])}`).join(", ")}; after a game ` +
      `${percent(idle.afterAGame)}, about:blank ${percent(idle.aboutBlank)}`);
  }
  console.log(`medians: first frame ${median(frames).toFixed(1)} ms from navigation; playing: ` +
    `browser ${percent(median(browser))} (${percent(median(floors))} between games), ` +
    `desktop ${percent(median(desktop))}, ratio ${(median(browser) / median(desktop)).toFixed(2)}`);
  const cheapest = WAYS.reduce((a, w) => (median(ways[w]) < median(ways[a]) ? w : a));
  // Each run's page over the same run's floor too: the load of a shared machine drifts less within
  // a run than between runs.
  const paired = browser.map((b, run) => b / ways[cheapest][run]);
  console.log(`floors: ${WAYS.map((w) => `${w} ${percent(median(ways[w]))}`).join(", ")}; the page ` +
    `${(median(browser) / median(ways[cheapest])).toFixed(2)} times the cheapest (${cheapest}), run by run ` +
    `${paired.map((r) => r.toFixed(2)).join(", ")} (median ${median(paired).toFixed(2)}); after a ` +
    `game ${percent(median(after))}, ${(median(after) / median(blank)).toFixed(2)} times about:blank ` +
    `(${percent(median(blank))})`);
  const timers = await timersBetweenGames(chromium, site);
  console.log(`timers, intervals and animation frames asked for in ${IDLE_MS / 1000} s: ` +
    `${timers.beforeAGame} before a game, ${timers.afterAGame} after one (the end banner's blink)`);
  await chromium.close();
  site.close();
  floorSite.close();
}

await main();
