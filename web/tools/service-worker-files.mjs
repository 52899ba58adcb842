// What the served site's service worker keeps: the page's address and each
// file of the site; and the name of its cache, made from all of their
// contents, so that any change to any of them is a new cache.
import { createHash } from "node:crypto";

// `files` maps each of the site's files to its contents: the worker's file
// list and its cache name, the `project`'s name and a hash.
export function serviceWorkerFiles(project, files) {
    const kept = ["./", ...Object.keys(files).filter((name) => name !== "index.html")];
    const hash = createHash("sha256");
    for (const contents of Object.values(files)) {
        hash.update(contents);
    }
    return { kept, cacheName: `${project}-${hash.digest("hex").slice(0, 16)}` };
}
