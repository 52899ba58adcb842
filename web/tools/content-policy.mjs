// The page's content security policy, for the page `html` as it ships:
// its scripts and styles its own, in its files (`self`, the site) or, in
// the page itself, each allowed by its hash; the programs compiled from
// WebAssembly; requests only to the site itself; no plugins, no <base>,
// no forms; and Trusted Types, where the engine has them, with the one
// policy of the page's own (page/worker-address.js).  A <meta> at the
// head's start, before anything that it guards.
import { createHash } from "node:crypto";

const hashes = (html, tag) => [...html.matchAll(new RegExp(`<${tag}(?: (?:type="module"|nomodule))?>([^]*?)</${tag}>`, "g"))]
    .map(([, text]) => `'sha256-${createHash("sha256").update(text).digest("base64")}'`);

// The policy of `html`, served from a site (`site`) or a file of its own.
export function contentPolicy(html, site) {
    const own = site ? ["'self'"] : [];
    return [
        "default-src 'none'",
        `script-src ${[...own, ...hashes(html, "script"), "'wasm-unsafe-eval'"].join(" ")}`,
        `style-src ${[...own, ...hashes(html, "style")].join(" ")}`,
        `img-src ${[...own, "data:"].join(" ")}`,
        ...(site ? ["connect-src 'self'", "worker-src 'self'"] : []),
        "object-src 'none'",
        "base-uri 'none'",
        "form-action 'none'",
        "require-trusted-types-for 'script'",
        "trusted-types page",
    ].join("; ");
}

// `html` with its policy (`site` as for contentPolicy).
export const withContentPolicy = (html, site) => html.replace("<head>\n",
    `<head>\n<meta http-equiv="Content-Security-Policy" content="${contentPolicy(html, site)}">\n`);
