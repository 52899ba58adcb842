// The static server that the page's tests and its benchmark load it from:
// python3 -m http.server, as the README serves the page (uncompressed),
// on a free port of the loopback interface.
import { spawn } from "node:child_process";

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
