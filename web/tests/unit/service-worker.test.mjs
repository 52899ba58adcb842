// What the served site's service worker keeps, and when its cache is new.
import assert from "node:assert/strict";
import { test } from "node:test";
import { serviceWorkerFiles } from "../../tools/service-worker-files.mjs";

const files = { "index.html": "<html>", "page.js": "code", "style.css": "css" };
const programs = { cmodulus: Buffer.from([0, 97, 115, 109]), trigform: Buffer.from([0, 97, 115, 109, 1]) };

test("the worker keeps the page, its files and the programs", () => {
    assert.deepEqual(serviceWorkerFiles("product", files, programs).kept,
                     ["./", "index.html", "page.js", "style.css", "programs/cmodulus.wasm", "programs/trigform.wasm"]);
});

test("a change to any file, or to a program, is a new cache", () => {
    const { cacheName } = serviceWorkerFiles("product", files, programs);
    assert.equal(serviceWorkerFiles("product", { ...files }, { ...programs }).cacheName, cacheName);
    assert.notEqual(serviceWorkerFiles("product", { ...files, "page.js": "code2" }, programs).cacheName, cacheName);
    assert.notEqual(serviceWorkerFiles("product", { ...files, "index.html": "<html> " }, programs).cacheName, cacheName);
    assert.notEqual(serviceWorkerFiles("product", files, { ...programs, cmodulus: Buffer.from([1]) }).cacheName, cacheName);
});
