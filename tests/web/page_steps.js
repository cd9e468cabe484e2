// What the tests do on a page as a player would, and what they read back of the game.
export const WAIT = { timeout: 300000, polling: 50 };
export const PLAYING = 1;
export const PAUSED = 2;
export const ENDED = 4;
export const SETTINGS = "Morvandelsik.ini";

// A key pressed with a modifier held, as Alt+G or Control+N.
export async function chord(page, modifier, key) {
  await page.keyboard.down(modifier);
  await page.keyboard.press(key);
  await page.keyboard.up(modifier);
}

export const waitForPhase = (page, phase) =>
  page.waitForFunction((p) => window.morvandelsik.engine.phase() === p, WAIT, phase);

// An item of the first (game) or second (options) menu, by the mouse.
export async function clickItem(page, menu, item) {
  await page.click(`#menubar .menu:nth-child(${menu}) > button`);
  await page.click(`li[data-item='${item}']`);
}

export const state = (page) => page.evaluate(() => JSON.parse(window.morvandelsik.engine.dump()));
export const phase = (page) => page.evaluate(() => window.morvandelsik.engine.phase());
export const kept = (page) => page.evaluate((key) => localStorage.getItem(key), SETTINGS);
export const ready = (page) => page.waitForFunction(() => window.morvandelsik?.ready === true, WAIT);
