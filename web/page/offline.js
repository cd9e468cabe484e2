// The site kept by the service worker for play without a network, from the first visit on. A new
// build is fetched whole beside the one this page runs; the page then offers it, and loads it only
// when the player asks, since loading it ends the game in progress.

// `offer(load)` runs when a new build is ready; `load()` switches to it and reloads the page.
export async function keepOffline(offer) {
  const workers = navigator.serviceWorker;
  if (!workers) return;
  let asked = false;
  workers.addEventListener("controllerchange", () => asked && location.reload());
  const ready = (worker) => {
    // The first build a browser keeps is no new one: it serves this very page.
    if (!workers.controller) return;
    offer(() => {
      asked = true;
      worker.postMessage("load-new-build");
    });
  };
  const registration = await workers.register("sw.js");
  if (registration.waiting) ready(registration.waiting);
  registration.addEventListener("updatefound", () => {
    const worker = registration.installing;
    worker?.addEventListener("statechange", () => worker.state === "installed" && ready(worker));
  });
  // A page left open for days learns of a new build when the player comes back to it.
  document.addEventListener("visibilitychange", () => {
    if (document.visibilityState === "visible") registration.update().catch(() => {});
  });
}
