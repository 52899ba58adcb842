// A copy of the site at an address of its own (so no service worker of
// another test's has it), served as a test needs it: with a Cache-Control
// max-age, as most hosts serve files, or as a host that knows which of
// them are named after their contents; on an address of the machine's that
// is not the loopback, as on a school's network; with its page changed
// (`edit`); or holding back one file until the test releases it.  And a
// changed copy of the single file.  Every copy's page records its errors
// (recordingErrors), for the engines whose drivers do not report them.
import { createHash } from "node:crypto";
import { cp, mkdtemp, readFile, readdir, rm, writeFile } from "node:fs/promises";
import { createServer } from "node:http";
import { networkInterfaces, tmpdir } from "node:os";
import { basename, extname, join, normalize } from "node:path";
import { pathToFileURL } from "node:url";
import { contentName, isContentNamed } from "../../tools/content-names.mjs";

const types = { ".html": "text/html; charset=utf-8", ".js": "text/javascript", ".css": "text/css",
                ".wasm": "application/wasm" };

// `page` with a script first in its head that keeps the page's errors,
// uncaught ones, rejections that nothing handles, console errors and
// what the page's content security policy refuses, in window.pageErrors,
// as Chromium's and Firefox's drivers report them.  An error that the
// browser mutes ("Script error.", with no file and no line) comes from a
// script of another origin, and the page runs none: WebKit's driver
// raises such errors from the scripts that it injects while a page is
// opened.  The scripts that the tests put first in a page's head (this
// one, and an `edit`'s) come before its policy, which guards only what
// follows it.
export const recordingErrors = (page) => page.replace("<head>", `<head><script>
window.pageErrors = [];
addEventListener("securitypolicyviolation", (event) => pageErrors.push(\`the policy refuses \${event.blockedURI} (\${event.violatedDirective})\`));
addEventListener("error", (event) => {
    const muted = event.message === "Script error." && event.filename === "" && event.lineno === 0;
    if (!muted) {
        pageErrors.push(\`page error: \${event.message}\`);
    }
});
addEventListener("unhandledrejection", (event) => pageErrors.push(\`page error: \${event.reason}\`));
const consoleError = console.error;
console.error = (...words) => { pageErrors.push(\`console error: \${words.join(" ")}\`); consoleError(...words); };
</script>`);

// The machine's first IPv4 address that is not the loopback, if it has one.
export function networkAddress() {
    return Object.values(networkInterfaces()).flat().find((nic) => nic.family === "IPv4" && !nic.internal)?.address;
}

// What a host that knows the site's files says of each: that those named
// after their contents may be kept for good, and that the others are to
// be asked for again.
const hostsCaching = (path) => (isContentNamed(basename(path)) ? "public, max-age=31536000, immutable" : "no-cache");

// Serves a copy of `site`, its files with a Cache-Control `maxAge`, or as
// a host that knows them (`immutable`), which also answers a browser that
// asks whether a file it keeps is still the same (an ETag): its folder,
// its address, what releases the file held back, the bytes that it has
// served, and what takes the copy away.
export async function siteCopy(site, { maxAge = null, immutable = false, host = "127.0.0.1", edit = (text) => text,
                                      hold = null } = {}) {
    const folder = await mkdtemp(join(tmpdir(), "site-"));
    await cp(site, folder, { recursive: true });
    let release;
    const released = new Promise((resolve) => { release = resolve; });
    const served = { bytes: 0 };
    const server = createServer(async (request, response) => {
        const path = normalize(decodeURIComponent(new URL(request.url, "http://localhost").pathname));
        const file = join(folder, path.endsWith("/") ? `${path}index.html` : path);
        try {
            const body = await readFile(file);
            if (path === hold) {
                await released;
            }
            const caching = immutable ? hostsCaching(path) : maxAge === null ? null : `max-age=${maxAge}`;
            const sent = extname(file) === ".html" ? Buffer.from(recordingErrors(edit(String(body)))) : body;
            const tag = `"${createHash("sha256").update(sent).digest("hex").slice(0, 16)}"`;
            const headers = { "Content-Type": types[extname(file)] ?? "application/octet-stream",
                              ...(caching === null ? {} : { "Cache-Control": caching }),
                              ...(immutable ? { ETag: tag } : {}) };
            if (immutable && request.headers["if-none-match"] === tag) {
                response.writeHead(304, headers);
                response.end();
                return;
            }
            response.writeHead(200, headers);
            served.bytes += sent.length;
            response.end(sent);
        } catch {
            response.writeHead(404);
            response.end();
        }
    });
    await new Promise((resolve) => server.listen(0, host, resolve));
    // The server gone, and its folder with it; again, nothing.
    const close = async () => {
        if (server.listening) {
            server.closeAllConnections();
            server.close();
        }
        await rm(folder, { recursive: true, force: true });
    };
    return { folder, close, release, served, url: `http://${host}:${server.address().port}/` };
}

// The next build, written over the copy in `folder`: its script changed
// (it marks the page as the next build's, window.build), and so named
// anew after its contents, the page that names it, with a mark of its own
// (<meta name=build>), and the worker that keeps them.
export async function nextBuild(folder) {
    const script = (await readdir(folder)).find((name) => isContentNamed(name) && name.startsWith("page."));
    const code = `${await readFile(join(folder, script), "utf8")}\nwindow.build = "next";\n`;
    const renamed = contentName("page.js", code);
    await writeFile(join(folder, renamed), code);
    await rm(join(folder, script));
    for (const [file, change] of [["index.html", (text) => text.replace("</head>", '<meta name="build" content="next">\n</head>')],
                                  ["service-worker.js", (text) => text.replace(/-[0-9a-f]{16}"/, '-0000000000000000"')]]) {
        const text = await readFile(join(folder, file), "utf8");
        await writeFile(join(folder, file), change(text.replaceAll(script, renamed)));
    }
}

// A copy of the single file `file`, changed by `edit`, in a folder of its
// own: its address, and what takes it away.
export async function fileCopy(file, edit = (text) => text) {
    const folder = await mkdtemp(join(tmpdir(), "page-"));
    const copy = join(folder, basename(file));
    await writeFile(copy, recordingErrors(edit(await readFile(file, "utf8"))));
    return { url: pathToFileURL(copy).href, close: () => rm(folder, { recursive: true, force: true }) };
}
