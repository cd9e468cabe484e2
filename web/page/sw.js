// Keeps one build of the site for play without a network. On install every file of the build is
// fetched past the browser's cache into a cache of the build's own, and pages are served from it
// as a whole, so that a new build never arrives in pieces. A new build waits beside the old one
// until a page asks for it (the player chose to load it) or no page of the old build is left.
// The build writes BUILD, a digest of every file, and FILES, the files themselves.
const BUILD = "@BUILD@";
const FILES = ["./", @FILES@];
const NAME = "morvandelsik";
const CACHE = `${NAME}-${BUILD}`;

self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) =>
    cache.addAll(FILES.map((file) => new Request(file, { cache: "reload" })))));
});

// Once this build serves, the caches of older builds go.
self.addEventListener("activate", (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys())
      if (name.startsWith(NAME) && name !== CACHE) await caches.delete(name);
    await self.clients.claim();
  })());
});

self.addEventListener("message", (event) => {
  if (event.data === "load-new-build") self.skipWaiting();
});

self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET" || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith((async () => {
    const cache = await caches.open(CACHE);
    return (await cache.match(request, { ignoreSearch: request.mode === "navigate" })) ?? fetch(request);
  })());
});
