// Headless Chromium from the system, driven through puppeteer-core, with what a test must see of
// the page: its console errors, the requests that failed and every request that left the site.
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import puppeteer from "puppeteer-core";

const CHROMIUM = process.env.CHROMIUM ?? "/usr/bin/chromium";

export async function launch() {
  const profile = mkdtempSync(join(tmpdir(), "morvandelsik-chromium-"));
  const browser = await puppeteer.launch({
    executablePath: CHROMIUM,
    headless: true,
    userDataDir: profile,
    protocolTimeout: 600000,
    args: ["--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
      "--disable-background-networking", "--disable-component-update", "--disable-sync",
      "--autoplay-policy=no-user-gesture-required", "--disable-background-timer-throttling",
      "--disable-renderer-backgrounding"],
  });
  return {
    browser,
    close: async () => {
      await browser.close();
      rmSync(profile, { recursive: true, force: true });
    },
  };
}

// A page of the site that notes what went wrong on it, in a context of its own: it starts with
// empty storage, as for a player who comes for the first time, and who closes the help that greets
// them unless `greeted` is false. `before` runs in the page before its own scripts.
export async function openPage(browser, site, { width = 400, height = 700, ratio = 1, touch = false, before, greeted = true } = {}) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  page.once("close", () => context.close().catch(() => {}));
  const problems = [];
  // The page's one question for a server of the game: a plain site answers it with a 404, and
  // without a network it goes unanswered. Neither is a fault.
  const asksForServer = (url) => new URL(url ?? "", "http://x").pathname === "/api/daily";
  page.on("console", (m) => m.type() === "error" && !asksForServer(m.location()?.url) &&
    problems.push(`console: ${m.text()}`));
  page.on("pageerror", (e) => problems.push(`page error: ${e.message}`));
  page.on("requestfailed", (r) => !asksForServer(r.url()) && problems.push(`request failed: ${r.url()}`));
  page.on("request", (r) => {
    if (!r.url().startsWith(site.url) && !r.url().startsWith("blob:") && !r.url().startsWith("data:"))
      problems.push(`request outside the site: ${r.url()}`);
  });
  await page.setViewport({ width, height, deviceScaleFactor: ratio, hasTouch: touch, isMobile: touch });
  if (before) await page.evaluateOnNewDocument(before);
  await page.goto(site.url, { waitUntil: "load" });
  await page.waitForFunction(() => window.morvandelsik?.ready === true, { timeout: 120000 });
  if (greeted) await closeGreeting(page);
  return { page, problems };
}

// The help that greets a player closed, as they would after reading it.
export async function closeGreeting(page) {
  if (await page.$eval("#help", (h) => !h.hidden)) await page.click("#help .close");
}
