// What the served site's service worker keeps: the page's address, each
// file of the site and each program; and the name of its cache, made from
// all of their contents, so that any change to any of them is a new cache.
import { createHash } from "node:crypto";

// `files` maps each of the site's own files to its contents, `programs`
// each program's name to its bytes: the worker's file list and its cache
// name, the `project`'s name and a hash.
export function serviceWorkerFiles(project, files, programs) {
    const kept = ["./", ...Object.keys(files), ...Object.keys(programs).map((name) => `programs/${name}.wasm`)];
    const hash = createHash("sha256");
    for (const contents of [...Object.values(files), ...Object.values(programs)]) {
        hash.update(contents);
    }
    return { kept, cacheName: `${project}-${hash.digest("hex").slice(0, 16)}` };
}
