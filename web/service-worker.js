// Keeps the page's files for offline visits. The build writes the list of files and a version
// made of their contents. Every file, the page too, comes from the copy of the version that
// controls the page, so the files of one visit always belong together. A new build is a new
// version: its worker copies the new files while the old one goes on serving, and takes over at
// the next visit, once no page of the old version is open; then the old copy is deleted.
const VERSION = '@VERSION@';
const FILES = [@FILES@];
const CACHE = 'numbleap-' + VERSION;

// The files usually come from the browser's cache, which the visit has just filled, after a
// check with the server that they are still the same.
self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(
    caches.keys()
      .then((names) => Promise.all(names
        .filter((name) => name.startsWith('numbleap-') && name !== CACHE)
        .map((name) => caches.delete(name))))
      .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) {
    return;
  }
  const kept = request.mode === 'navigate'
    ? caches.match('./', { cacheName: CACHE })
    : caches.match(request, { cacheName: CACHE, ignoreSearch: true });
  event.respondWith(kept.then((response) => response || fetch(request)));
});
