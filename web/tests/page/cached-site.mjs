// A copy of the site served as most hosts serve one: each file with
// Cache-Control: max-age=600, so that the browser's HTTP cache keeps it for
// ten minutes.
import { cp, mkdtemp } from "node:fs/promises";
import { readFile } from "node:fs/promises";
import { createServer } from "node:http";
import { tmpdir } from "node:os";
import { extname, join, normalize } from "node:path";

const types = { ".html": "text/html; charset=utf-8", ".js": "text/javascript", ".css": "text/css",
                ".wasm": "application/wasm" };

// Serves a copy of `site` on the loopback interface: its folder, its
// address and its server.
export async function cachedCopy(site) {
    const folder = await mkdtemp(join(tmpdir(), "site-"));
    await cp(site, folder, { recursive: true });
    const server = createServer(async (request, response) => {
        const path = normalize(decodeURIComponent(new URL(request.url, "http://localhost").pathname));
        const file = join(folder, path.endsWith("/") ? `${path}index.html` : path);
        try {
            const body = await readFile(file);
            response.writeHead(200, { "Content-Type": types[extname(file)] ?? "application/octet-stream",
                                      "Cache-Control": "max-age=600" });
            response.end(body);
        } catch {
            response.writeHead(404);
            response.end();
        }
    });
    await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));
    return { folder, server, url: `http://127.0.0.1:${server.address().port}/` };
}
