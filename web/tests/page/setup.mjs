// The run that the page tests make: the program, the form of the page and
// the browser engine (the command's words), and what the environment names: the site, the
// single file, the native programs, the list of programs, and where the
// screenshots go.
import { existsSync, mkdirSync, readFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { basename, join } from "node:path";

function environment(name, hint) {
    const value = process.env[name];
    if (value === undefined || !existsSync(value)) {
        throw new Error(`${name} (${value ?? "unset"}) does not exist: ${hint}`);
    }
    return value;
}

const web = "build the site: cmake --workflow --preset web";
// The programs, as the build lists them.
export const programs = readFileSync(environment("WEB_PROGRAMS", web), "utf8").split("\n").filter((name) => name !== "");
// The engines, as tests/engines.txt lists them.
export const engines = readFileSync(new URL("../engines.txt", import.meta.url), "utf8").split("\n")
    .filter((name) => name !== "");
export const [program, shipped = "site", engine = "chromium"] = process.argv.slice(2);
if (!programs.includes(program) || !["site", "file"].includes(shipped) || !engines.includes(engine)) {
    console.error(`usage: page_test.mjs ${programs.join("|")} [site|file] [${engines.join("|")}]`);
    process.exit(2);
}
export const served = shipped === "site";
export const site = environment("WEB_SITE", web);
// The site's files, as the build lists them beside it, and the one of
// them whose name, but for the hash of its contents, is `name`
// ("page.js" for page.HASH.js).
export const siteFiles = readFileSync(join(site, "..", "site-files.txt"), "utf8").split("\n").filter(Boolean);
export const siteFile = (name) => siteFiles.find((file) => file.replace(/\.[0-9a-f]{10}\./, ".") === name);
export const singleFile = environment("WEB_SINGLE_FILE", web);
// The project's name, which the single file is named after.
export const project = basename(singleFile, ".html");
const built = "build the native programs and tools: cmake --workflow --preset test";
export const native = join(environment("NATIVE_PROGRAM_DIR", built), program);
export const tool = environment("TERMINAL_TRANSCRIPT", built);
// By default in the temporary folder: a run from the source tree leaves
// nothing in it.
export const screenshots = process.env.WEB_SCREENSHOTS ?? join(tmpdir(), "page-screenshots");
mkdirSync(screenshots, { recursive: true });
