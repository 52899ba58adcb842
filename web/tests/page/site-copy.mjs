// A copy of the site at an address of its own (so no service worker of
// another test's has it), served as a test needs it: with a Cache-Control
// max-age, as most hosts serve files; on an address of the machine's that
// is not the loopback, as on a school's network; with its page changed
// (`edit`); or holding back one file until the test releases it.  And a
// changed copy of the single file.  Every copy's page records its errors
// (recordingErrors), for the engines whose drivers do not report them.
import { cp, mkdtemp, readFile, rm, writeFile } from "node:fs/promises";
import { createServer } from "node:http";
import { networkInterfaces, tmpdir } from "node:os";
import { basename, extname, join, normalize } from "node:path";
import { pathToFileURL } from "node:url";

const types = { ".html": "text/html; charset=utf-8", ".js": "text/javascript", ".css": "text/css",
                ".wasm": "application/wasm" };

// `page` with a script first in its head that keeps the page's errors,
// uncaught ones, rejections that nothing handles and console errors, in
// window.pageErrors, as Chromium's and Firefox's drivers report them.  An
// error that the browser mutes ("Script error.", with no file and no
// line) comes from a script of another origin, and the page runs none:
// WebKit's driver raises such errors from the scripts that it injects
// while a page is opened.
export const recordingErrors = (page) => page.replace("<head>", `<head><script>
window.pageErrors = [];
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

// Serves a copy of `site`: its folder, its address, what releases the file
// held back, and what takes the copy away.
export async function siteCopy(site, { maxAge = null, host = "127.0.0.1", edit = (text) => text, hold = null } = {}) {
    const folder = await mkdtemp(join(tmpdir(), "site-"));
    await cp(site, folder, { recursive: true });
    let release;
    const released = new Promise((resolve) => { release = resolve; });
    const server = createServer(async (request, response) => {
        const path = normalize(decodeURIComponent(new URL(request.url, "http://localhost").pathname));
        const file = join(folder, path.endsWith("/") ? `${path}index.html` : path);
        try {
            const body = await readFile(file);
            if (path === hold) {
                await released;
            }
            response.writeHead(200, { "Content-Type": types[extname(file)] ?? "application/octet-stream",
                                      ...(maxAge === null ? {} : { "Cache-Control": `max-age=${maxAge}` }) });
            response.end(extname(file) === ".html" ? recordingErrors(edit(String(body))) : body);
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
    return { folder, close, release, url: `http://${host}:${server.address().port}/` };
}

// A copy of the single file `file`, changed by `edit`, in a folder of its
// own: its address, and what takes it away.
export async function fileCopy(file, edit = (text) => text) {
    const folder = await mkdtemp(join(tmpdir(), "page-"));
    const copy = join(folder, basename(file));
    await writeFile(copy, recordingErrors(edit(await readFile(file, "utf8"))));
    return { url: pathToFileURL(copy).href, close: () => rm(folder, { recursive: true, force: true }) };
}
