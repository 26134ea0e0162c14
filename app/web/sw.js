// The offline copy of the page: the page itself on install, and every pack
// the first time it is fetched, so a location once entered plays without a
// network (in a car, say). Each build has its own cache; a new build's worker
// drops the old one when it takes over.
'use strict';
const CACHE = 'dollhouse-@BUILD_VERSION@';
const PAGE = ['./', 'index.html', 'shell.js', 'dollhouse.js', 'dollhouse.wasm', 'manifest.webmanifest',
              'icon-192.png', 'icon-512.png', 'packs/index.json'];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(PAGE)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys()) {
      if (name.startsWith('dollhouse-') && name !== CACHE) await caches.delete(name);
    }
    await self.clients.claim();
  })());
});

// The page names the packs it fetched before this worker was in charge.
self.addEventListener('message', (event) => {
  const urls = event.data && Array.isArray(event.data.keep) ? event.data.keep : [];
  event.waitUntil(caches.open(CACHE).then(async (cache) => {
    for (const url of urls) {
      if (!(await cache.match(url))) await cache.add(url).catch(() => {});
    }
  }));
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith((async () => {
    const cache = await caches.open(CACHE);
    // The address's query (?pack=..., ?scene=...) picks what the page opens, not another page.
    const hit = await cache.match(request, { ignoreSearch: request.mode === 'navigate' });
    if (hit) return hit;
    const response = await fetch(request);
    if (response.ok && response.type === 'basic') cache.put(request, response.clone());
    return response;
  })());
});
