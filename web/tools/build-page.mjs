#!/usr/bin/env node
// Builds the page from its sources, both ways it ships:
//
//   node build-page.mjs SOURCES INDEX SITE SINGLE_FILE PROGRAM...
//
// SOURCES is the web folder, INDEX the page's HTML with its panes, SITE the
// served site's folder, which already holds programs/PROGRAM.wasm, and
// SINGLE_FILE the self-contained page.  The page's modules (page/main.js
// and what it imports) are bundled by esbuild into one script, only the
// code that they use, and the style into one sheet, with the palette and
// the pictures' parts (picture/style.js) written in, both minified.
//   - The site: index.html with the script and the style as files beside
//     it, each program's download started at once, and a service worker
//     that keeps every file for offline use.
//   - The single file: the same page with the script, the style and the
//     programs (in base64) written into it, which works from file://, with
//     no network at all.
import { build } from "esbuild";
import { readFile, writeFile } from "node:fs/promises";
import { basename, join } from "node:path";
import { fileURLToPath } from "node:url";
import { loadProgram } from "../page/programs.js";
import { defaultLanguage, texts } from "../page/texts.js";
import { styleSheet } from "../picture/style.js";
import { serviceWorkerFiles } from "./service-worker-files.mjs";

const [sources, index, site, singleFile, ...programs] = process.argv.slice(2);
if (programs.length === 0) {
    console.error("usage: build-page.mjs SOURCES INDEX SITE SINGLE_FILE PROGRAM...");
    process.exit(2);
}
// The project's name, which the single file is named after.
const project = basename(singleFile, ".html");

// The browsers that the page supports: those with JavaScript modules and
// WebAssembly, as they were when import maps came.
const target = ["es2020", "chrome92", "edge92", "firefox108", "safari16"];

async function bundle(options) {
    const result = await build({
        bundle: true,
        minify: true,
        write: false,
        target,
        // The npm packages are at the build's top, not beside the sources.
        nodePaths: [fileURLToPath(new URL("../../node_modules", import.meta.url))],
        ...options,
    });
    // A warning is a fault in the page's code, as a compiler's is.
    if (result.warnings.length > 0) {
        throw new Error(`esbuild warned: ${result.warnings.map((warning) => warning.text).join("; ")}`);
    }
    return result.outputFiles[0].text;
}

const licence = `/* The page of ${project} (MIT licence), with @bjorn3/browser_wasi_shim ` +
    "(MIT or Apache-2.0 licence): see the licences beside this file. */";
const script = await bundle({ entryPoints: [join(sources, "page", "main.js")], format: "esm", banner: { js: licence } });
const style = await bundle({
    stdin: { contents: `${styleSheet()}\n${await readFile(join(sources, "page", "style.css"), "utf8")}`,
             loader: "css", resolveDir: join(sources, "page") },
});
// The page's words, in its default language, written into its HTML, so
// that it shows them before its script runs, and without one: each
// {{name}} or {{group.name}} of the templates (the title's, from the
// product's name in the heading), and each program's description,
// {{programs.NAME}}, from its module.
const descriptions = Object.fromEntries(await Promise.all(programs.map(async (name) =>
    [name, (await loadProgram(name)).words[defaultLanguage].description])));
const words = { ...texts[defaultLanguage], programs: descriptions };
const escape = (text) => text.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/"/g, "&quot;");
const template = await readFile(index, "utf8");
const product = template.match(/<h1>([^<]*)<\/h1>/)[1];
const html = template.replace(/\{\{([\w.]+)\}\}/g, (_, path) => {
    const value = path === "title" ? words.title(product) : path.split(".").reduce((group, key) => group?.[key], words);
    if (typeof value !== "string") {
        throw new Error(`${index}: no words for {{${path}}}`);
    }
    return escape(value);
});
const wasm = Object.fromEntries(await Promise.all(programs.map(async (program) =>
    [program, await readFile(join(site, "programs", `${program}.wasm`))])));

// Text written into a <script> or <style> element ends it at "</script" or
// "</style"; esbuild writes none, and this makes sure.
for (const [name, text] of [["script", script], ["style", style]]) {
    if (/<\/(script|style)/i.test(text)) {
        throw new Error(`the bundled ${name} holds an end tag`);
    }
}

function page(head, body) {
    const filled = html.replace("<!-- the style and the script -->", head).replace("<!-- the programs -->", body);
    if (filled === html) {
        throw new Error(`${index} has no place for the style and the script`);
    }
    return filled;
}

// The served site.
const siteFiles = {
    "index.html": page([
        '<meta name="service-worker" content="service-worker.js">',
        '<link rel="stylesheet" href="style.css">',
        ...programs.map((program) => `<link rel="preload" href="programs/${program}.wasm" as="fetch" crossorigin>`),
        '<script type="module" src="page.js"></script>',
    ].join("\n"), ""),
    "page.js": script,
    "style.css": style,
};
const { kept, cacheName } = serviceWorkerFiles(project, siteFiles, wasm);
const worker = (await readFile(join(sources, "page", "service-worker.js"), "utf8"))
    .replace('"CACHE_NAME"', JSON.stringify(cacheName))
    .replace("[/* the site's files */]", JSON.stringify(kept));
siteFiles["service-worker.js"] = worker;
for (const [name, text] of Object.entries(siteFiles)) {
    await writeFile(join(site, name), text);
}

// The single file.
await writeFile(singleFile, page(`<style>${style}</style>\n<script type="module">${script}</script>`,
                                 programs.map((program) => `<script type="application/wasm;base64" id="${program}-program">` +
                                     `${wasm[program].toString("base64")}</script>`).join("\n")));
