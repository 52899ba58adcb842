// The static servers that the page's tests and its benchmark load it from,
// on a free port of the loopback interface: python3 -m http.server, which
// sends every file as it is (the docs' quickest way), and Caddy with the
// web zip's Caddyfile, which sends the compressed copies and the cache
// headers that a host should.
import { spawn } from "node:child_process";
import { mkdtemp, rm } from "node:fs/promises";
import { createServer } from "node:net";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { fileURLToPath } from "node:url";

// Serves `folder`; gives the server's process and its address.
export async function serve(folder) {
    const server = spawn("python3", ["-u", "-m", "http.server", "0", "--bind", "127.0.0.1", "--directory", folder],
                         { stdio: ["ignore", "pipe", "ignore"] });
    const port = await new Promise((resolve, reject) => {
        server.stdout.on("data", (data) => {
            const found = String(data).match(/port (\d+)/);
            if (found) {
                resolve(found[1]);
            }
        });
        server.on("exit", (code) => reject(new Error(`the file server ended (${code})`)));
    });
    return { server, url: `http://127.0.0.1:${port}/` };
}

// A port of the loopback interface that nothing listens on.
export async function freePort() {
    const probe = createServer();
    await new Promise((resolve) => probe.listen(0, "127.0.0.1", resolve));
    const { port } = probe.address();
    await new Promise((resolve) => probe.close(resolve));
    return port;
}

// The Caddyfile that the build copies beside the site.
export const caddyfile = fileURLToPath(new URL("../../Caddyfile", import.meta.url));

// Serves `folder` with Caddy, which keeps its own files in a folder of
// its own: its address, and what ends it.
export async function serveCompressed(folder) {
    const home = await mkdtemp(join(tmpdir(), "caddy-"));
    const port = await freePort();
    const server = spawn("caddy", ["run", "--config", caddyfile, "--adapter", "caddyfile"], {
        stdio: ["ignore", "ignore", "pipe"],
        env: { ...process.env, PORT: String(port), SITE: folder, HOME: home, XDG_DATA_HOME: home, XDG_CONFIG_HOME: home },
    });
    await new Promise((resolve, reject) => {
        let log = "";
        server.stderr.on("data", (data) => {
            log += data;
            if (log.includes("serving initial configuration")) {
                resolve();
            }
        });
        server.on("exit", (code) => reject(new Error(`caddy ended (${code}): ${log}`)));
    });
    const close = async () => {
        server.kill();
        await new Promise((resolve) => (server.exitCode === null ? server.on("exit", resolve) : resolve()));
        await rm(home, { recursive: true, force: true });
    };
    return { url: `http://127.0.0.1:${port}/`, close };
}
