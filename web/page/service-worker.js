// The served page's service worker: it keeps the site's files, so that the
// page reloads and runs with the network gone.  The build writes in the
// list of files and a cache name made from their contents: a new build is
// a new cache, which replaces the old one once it is complete.
const cacheName = "CACHE_NAME";
const files = [/* the site's files */];

self.addEventListener("install", (event) => {
    // Past the browser's HTTP cache, which a host's Cache-Control may keep
    // the last build's files in.
    const fresh = files.map((file) => new Request(file, { cache: "reload" }));
    event.waitUntil(caches.open(cacheName).then((cache) => cache.addAll(fresh)).then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
    event.waitUntil(caches.keys()
        .then((names) => Promise.all(names.filter((name) => name !== cacheName).map((name) => caches.delete(name))))
        .then(() => self.clients.claim()));
});

// The kept file where there is one (the page's address with or without
// index.html), the network for anything else.
self.addEventListener("fetch", (event) => {
    if (event.request.method !== "GET") {
        return;
    }
    event.respondWith(caches.open(cacheName)
        .then((cache) => cache.match(event.request, { ignoreSearch: true }))
        .then((kept) => kept ?? fetch(event.request)));
});
