// Keeps the page's files for offline visits. The build writes the list of files and a version
// made of their contents; a new build is a new version, whose worker fetches the new files, takes
// over at once and deletes the old copy, so the next visit plays the new build.
const VERSION = '@VERSION@';
const FILES = [@FILES@];
const CACHE = 'numbleap-' + VERSION;

self.addEventListener('install', (event) => {
  event.waitUntil(
    caches.open(CACHE)
      .then((cache) => cache.addAll(FILES.map((file) => new Request(file, { cache: 'reload' }))))
      .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(
    caches.keys()
      .then((names) => Promise.all(names
        .filter((name) => name.startsWith('numbleap-') && name !== CACHE)
        .map((name) => caches.delete(name))))
      .then(() => self.clients.claim()));
});

// The page itself comes from the network when there is one, so that a visit sees a new build at
// once; everything else, and the page offline, comes from the copy.
self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) {
    return;
  }
  if (request.mode === 'navigate') {
    event.respondWith(fetch(request).catch(() => caches.match('./', { cacheName: CACHE })));
    return;
  }
  event.respondWith(
    caches.match(request, { cacheName: CACHE, ignoreSearch: true })
      .then((kept) => kept || fetch(request)));
});
