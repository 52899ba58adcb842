#!/usr/bin/env node
// Builds the page from its sources, both ways it ships:
//
//   node build-page.mjs SOURCES INDEX PROGRAMS SITE SINGLE_FILE PROGRAM...
//
// SOURCES is the web folder, INDEX the page's HTML with its panes, PROGRAMS
// the programs' WebAssembly module, SITE the served site's folder and
// SINGLE_FILE the self-contained page.  The page's modules (page/main.js
// and what it imports) are bundled by esbuild into one script, only the
// code that they use, and the style into one sheet, with the palette and
// the pictures' parts (picture/style.js) written in, both minified.
//   - The site: index.html with the script, the style and the programs as
//     files beside it, each named after its contents (page.HASH.js), so
//     that a page loads only the files that it was built with, the script
//     in parts, those that the page needs only after its first prompts
//     loaded then, and a service worker that keeps every file for offline
//     use.  The files of
//     an earlier build go.  Beside each file its compressed copies,
//     FILE.br and FILE.gz, for a host that sends them.  site-files.txt,
//     beside the site, lists the site's files.
//   - The single file: the same page with the script, the style and the
//     programs (in base64) written into it, which works from file://, with
//     no network at all.
import { build } from "esbuild";
import { readFile, readdir, rm, writeFile } from "node:fs/promises";
import { basename, dirname, join } from "node:path";
import { fileURLToPath } from "node:url";
import { brotliCompressSync, constants as zlib, gzipSync } from "node:zlib";
import { loadProgram } from "../page/programs.js";
import { defaultLanguage, texts } from "../page/texts.js";
import { styleSheet } from "../picture/style.js";
import { contentName, isContentNamed } from "./content-names.mjs";
import { withContentPolicy } from "./content-policy.mjs";
import { serviceWorkerFiles } from "./service-worker-files.mjs";

const [sources, index, programsModule, site, singleFile, ...programs] = process.argv.slice(2);
if (programs.length === 0) {
    console.error("usage: build-page.mjs SOURCES INDEX PROGRAMS SITE SINGLE_FILE PROGRAM...");
    process.exit(2);
}
// The project's name, which the single file is named after.
const project = basename(singleFile, ".html");

// The browsers that the page supports: those with JavaScript modules and
// WebAssembly, as they were when import maps came.
const target = ["chrome92", "edge92", "firefox108", "safari16"];

async function bundled(options) {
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
    return result;
}
const bundle = async (options) => (await bundled(options)).outputFiles[0].text;

const licence = `/* The page of ${project} (MIT licence): see the licence beside this file. */`;
const entry = { entryPoints: { page: join(sources, "page", "main.js") }, format: "esm", banner: { js: licence } };
// The single file's script, whole.
const script = await bundle(entry);

// The site's script in parts: the page's, and each part that it imports
// only when it needs it (the programs' modules, the pictures and the
// working, after the first prompts), each named after its contents, which
// hold the names of the parts that they import: so the parts that import
// none are named first.  The parts that the page's own imports at once
// are preloaded with it.
async function scriptParts() {
    // The programs' modules imported at once by what needs them, rather
    // than one by one by their names (page/programs.js), so that they come
    // in one part with the rest that a result needs, not each in parts of
    // its own, which would weigh more.
    const programsAtOnce = {
        name: "programs-at-once",
        setup(build) {
            build.onLoad({ filter: /[\\/]page[\\/]programs\.js$/ }, () => ({
                resolveDir: join(sources, "page"),
                contents: [...programs.map((name, i) => `import * as program${i} from "../programs/${name}.js";`),
                           `const modules = { ${programs.map((name, i) => `${JSON.stringify(name)}: program${i}`).join(", ")} };`,
                           "export async function loadProgram(name) { return { name, ...modules[name] }; }"].join("\n"),
            }));
        },
    };
    const { outputFiles, metafile } = await bundled({ ...entry, splitting: true, outdir: "/parts", metafile: true,
                                                      chunkNames: "[name]-[hash]", plugins: [programsAtOnce] });
    const texts = Object.fromEntries(outputFiles.map((file) => [basename(file.path), file.text]));
    const imports = Object.fromEntries(Object.entries(metafile.outputs).map(([path, { imports: used }]) =>
        [basename(path), used.map((use) => ({ file: basename(use.path), now: use.kind === "import-statement" }))]));
    const names = {};
    while (Object.keys(names).length < Object.keys(texts).length) {
        const before = Object.keys(names).length;
        for (const [file, text] of Object.entries(texts)) {
            if (!(file in names) && imports[file].every(({ file: used }) => used in names)) {
                texts[file] = imports[file].reduce((named, { file: used }) => named.replaceAll(`"./${used}"`, `"./${names[used]}"`),
                                                   text);
                names[file] = contentName(file.replace(/-[A-Z0-9]+\.js$/, ".js"), texts[file]);
            }
        }
        if (Object.keys(names).length === before) {
            throw new Error("the script's parts import one another in a circle");
        }
    }
    const atOnce = new Set();
    const follow = (file) => {
        for (const { file: used, now } of imports[file]) {
            if (now && !atOnce.has(names[used])) {
                atOnce.add(names[used]);
                follow(used);
            }
        }
    };
    follow("page.js");
    return { entry: names["page.js"], atOnce: [...atOnce],
             files: Object.fromEntries(Object.entries(texts).map(([file, text]) => [names[file], text])) };
}
const parts = await scriptParts();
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
const wasm = await readFile(programsModule);

// Text written into a <script> element ends it at "</script", and into a
// <style> element at "</style"; esbuild writes none, and this makes sure.
for (const [name, text] of [["script", script], ["style", style], ...Object.values(parts.files).map((part) => ["script", part])]) {
    if (new RegExp(`</${name}`, "i").test(text)) {
        throw new Error(`the bundled ${name} holds its end tag`);
    }
}

// The page with `head` and `body` in their places, and its content
// security policy, served from the site or a file of its own (`site`).
function page(head, body, site) {
    const filled = html.replace("<!-- the style and the script -->", head).replace("<!-- the programs -->", body);
    if (filled === html) {
        throw new Error(`${index} has no place for the style and the script`);
    }
    return withContentPolicy(filled, site);
}

// The served site: the files named after their contents, then the page
// that names them, and its worker, which keeps them all.
const named = Object.fromEntries([["style.css", style], ["programs.wasm", wasm]]
    .map(([name, contents]) => [name, { file: contentName(name, contents), contents }]));
const siteFiles = {
    "index.html": page([
        '<meta name="service-worker" content="service-worker.js">',
        // The programs compiled as they arrive, while the page's script and
        // style do (runner.js takes them), where the browser can: before
        // the style sheet, which would hold this script back.
        `<meta name="programs" content="${named["programs.wasm"].file}">`,
        `<script>${(await readFile(join(sources, "page", "programs-early.js"), "utf8")).replace(/^\/\/.*\n/gm, "").trim()}</script>`,
        `<link rel="stylesheet" href="${named["style.css"].file}">`,
        `<script type="module" src="${parts.entry}"></script>`,
        ...parts.atOnce.map((file) => `<link rel="modulepreload" href="${file}">`),
    ].join("\n"), "", true),
    ...Object.fromEntries(Object.values(named).map(({ file, contents }) => [file, contents])),
    ...parts.files,
};
const { kept, cacheName } = serviceWorkerFiles(project, siteFiles);
siteFiles["service-worker.js"] = (await readFile(join(sources, "page", "service-worker.js"), "utf8"))
    .replace('"CACHE_NAME"', JSON.stringify(cacheName))
    .replace("[/* the site's files */]", JSON.stringify(kept));
// Each file with its compressed copies beside it, brotli's and gzip's, for a
// host that sends them (packaging/Caddyfile); the files of an earlier
// build go.
const compressed = (contents) => ({
    br: brotliCompressSync(contents, { params: { [zlib.BROTLI_PARAM_QUALITY]: zlib.BROTLI_MAX_QUALITY,
                                                 [zlib.BROTLI_PARAM_SIZE_HINT]: Buffer.byteLength(contents) } }),
    gz: gzipSync(contents, { level: 9 }),
});
const written = Object.keys(siteFiles).flatMap((name) => [name, `${name}.br`, `${name}.gz`]);
for (const name of (await readdir(site)).filter((file) => isContentNamed(file.replace(/\.(br|gz)$/, "")) &&
                                                       !written.includes(file))) {
    await rm(join(site, name));
}
for (const [name, contents] of Object.entries(siteFiles)) {
    await writeFile(join(site, name), contents);
    for (const [extension, packed] of Object.entries(compressed(contents))) {
        await writeFile(join(site, `${name}.${extension}`), packed);
    }
}
await writeFile(join(dirname(site), "site-files.txt"), `${Object.keys(siteFiles).join("\n")}\n`);

// The single file.
await writeFile(singleFile, page(`<style>${style}</style>\n<script type="module">${script}</script>`,
                                 `<script type="application/wasm;base64" id="programs">${wasm.toString("base64")}</script>`,
                                 false));
