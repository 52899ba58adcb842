// The served page's service worker: it keeps the site's files, so that the
// page reloads and runs with the network gone.  The build writes in the
// list of files and a cache name made from their contents: a new build is
// a new cache, which replaces the old one once it is complete.  The files
// are named after their contents, so that the browser's HTTP cache may
// give them as they are, and the first visit downloads each once; only the
// page itself is asked for again, and kept as ./ and index.html both.
const cacheName = "CACHE_NAME";
const files = [/* the site's files */];

self.addEventListener("install", (event) => {
    event.waitUntil((async () => {
        const cache = await caches.open(cacheName);
        const [page, ...named] = files;
        const response = await fetch(new Request(page, { cache: "no-cache" }));
        if (!response.ok) {
            throw new Error(`${page}: ${response.status}`);
        }
        await Promise.all([cache.put(page, response.clone()), cache.put("index.html", response), cache.addAll(named)]);
        await self.skipWaiting();
    })());
});

self.addEventListener("activate", (event) => {
    event.waitUntil(caches.keys()
        .then((names) => Promise.all(names.filter((name) => name !== cacheName).map((name) => caches.delete(name))))
        .then(() => self.clients.claim()));
});

// The kept file where there is one (the page's address with or without
// index.html), the network for anything else, or where the cache cannot
// be read (a newer worker's may have taken its place).
self.addEventListener("fetch", (event) => {
    if (event.request.method !== "GET") {
        return;
    }
    event.respondWith(caches.open(cacheName)
        .then((cache) => cache.match(event.request, { ignoreSearch: true }))
        .catch(() => undefined)
        .then((kept) => kept ?? fetch(event.request)));
});
