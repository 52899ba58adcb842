// Where the page's tests and its benchmark find Chromium: CHROMIUM, or
// Debian's, found on PATH.
import { accessSync, constants } from "node:fs";
import { delimiter, join } from "node:path";

export function chromiumPath() {
    if (process.env.CHROMIUM) {
        return process.env.CHROMIUM;
    }
    for (const folder of (process.env.PATH ?? "").split(delimiter)) {
        try {
            accessSync(join(folder, "chromium"), constants.X_OK);
            return join(folder, "chromium");
        } catch {
            // Not here.
        }
    }
    return "/usr/bin/chromium";
}
