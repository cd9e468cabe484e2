// One game at a time in a browser, as the desktop refuses a second copy: two pages writing the
// same settings would lose the better score of one of them. A second page offers to take the game
// over; the first then keeps its settings and ends its game.

const LOCK = "morvandelsik";

// Resolves once this page holds the game; `lost` runs when another page takes it over.
export function holdTheGame(ask, lost) {
  if (!navigator.locks) return Promise.resolve();
  return new Promise((resolve) => {
    const hold = (options) => navigator.locks.request(LOCK, options, (lock) => {
      if (!lock) {
        ask(() => hold({ steal: true }));
        return undefined;
      }
      resolve();
      // Held for the life of the page.
      return new Promise(() => {});
    }).catch(lost);
    hold({ ifAvailable: true });
  });
}
