#!/usr/bin/env node
// The site as the web zip's Caddyfile serves it, with Debian's Caddy:
// every file of the site in each encoding that a browser may ask for
// (brotli, gzip, none), the same bytes once decoded, and each with the
// cache headers that it should have: those named after their contents
// kept for good, the page and its worker asked for again.
//
//   node compressed_site.mjs SITE SITE_FILES
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { request } from "node:http";
import { join } from "node:path";
import { test } from "node:test";
import { brotliDecompressSync, gunzipSync } from "node:zlib";
import { isContentNamed } from "../tools/content-names.mjs";
import { serveCompressed } from "../tools/serve.mjs";

const [site, list] = process.argv.slice(2);
const files = readFileSync(list, "utf8").split("\n").filter(Boolean);
const decoders = { br: brotliDecompressSync, gzip: gunzipSync, identity: (bytes) => bytes };

// `path` of `url`, asked for in `encoding`: its headers and its bytes.
const get = (url, path, encoding) => new Promise((resolve, reject) => {
    request(new URL(path, url), { headers: { "Accept-Encoding": encoding } }, (response) => {
        const parts = [];
        response.on("data", (part) => parts.push(part));
        response.on("end", () => resolve({ headers: response.headers, body: Buffer.concat(parts) }));
    }).on("error", reject).end();
});

test("every file of the site in every encoding, with its cache headers", async () => {
    const server = await serveCompressed(site);
    try {
        const problems = [];
        for (const [path, file] of [["/", "index.html"], ...files.map((name) => [`/${name}`, name])]) {
            for (const [encoding, decode] of Object.entries(decoders)) {
                const { headers, body } = await get(server.url, path, encoding);
                const sent = headers["content-encoding"] ?? "identity";
                if (sent !== encoding || !decode(body).equals(readFileSync(join(site, file)))) {
                    problems.push(`${path} asked for in ${encoding}: sent in ${sent}, ${body.length} bytes`);
                }
                const caching = isContentNamed(file) ? "public, max-age=31536000, immutable" : "no-cache";
                if (headers["cache-control"] !== caching) {
                    problems.push(`${path}: Cache-Control ${headers["cache-control"]}`);
                }
            }
        }
        assert.deepEqual(problems, []);
    } finally {
        await server.close();
    }
});
