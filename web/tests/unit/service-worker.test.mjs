// What the served site's service worker keeps, and when its cache is new.
import assert from "node:assert/strict";
import { test } from "node:test";
import { serviceWorkerFiles } from "../../tools/service-worker-files.mjs";

const files = { "index.html": "<html>", "page.0123456789.js": "code", "programs.abcdef0123.wasm": Buffer.from([0, 97]) };

test("the worker keeps the page at its address first, then its files", () => {
    assert.deepEqual(serviceWorkerFiles("product", files).kept, ["./", "page.0123456789.js", "programs.abcdef0123.wasm"]);
});

test("a change to any file is a new cache", () => {
    const { cacheName } = serviceWorkerFiles("product", files);
    assert.equal(serviceWorkerFiles("product", { ...files }).cacheName, cacheName);
    assert.notEqual(serviceWorkerFiles("product", { ...files, "page.0123456789.js": "code2" }).cacheName, cacheName);
    assert.notEqual(serviceWorkerFiles("product", { ...files, "index.html": "<html> " }).cacheName, cacheName);
    assert.notEqual(serviceWorkerFiles("product", { ...files, "programs.abcdef0123.wasm": Buffer.from([1]) }).cacheName,
                    cacheName);
});
