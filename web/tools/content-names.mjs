// The names of the site's files that are named after their contents: the
// name with a hash of the contents before its extension, page.3f2a9c0d1e.js.
// A browser may keep such a file for good, and a page loads only the files
// that it was built with.
import { createHash } from "node:crypto";

const hashLength = 10;
const pattern = new RegExp(`^[\\w-]+\\.[0-9a-f]{${hashLength}}\\.[a-z]+$`);

// `name` with the hash of `contents` in it.
export function contentName(name, contents) {
    const hash = createHash("sha256").update(contents).digest("hex").slice(0, hashLength);
    return name.replace(/(\.[a-z]+)$/, `.${hash}$1`);
}

// Whether the file `name` is named after its contents.
export const isContentNamed = (name) => pattern.test(name);
