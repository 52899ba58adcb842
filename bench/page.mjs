#!/usr/bin/env node
// The web page's weight and load time, for the served site and for the
// single file, after `cmake --workflow --preset web`:
//
//   node build/web/bench/page.mjs [RUNS]
//
// (It runs from the build folder's copy, under the npm packages, beside
// the web folder's tools that it shares with the page's tests.)
//
// Prints each file's bytes, raw and gzipped (level 9), and the total; then
// the time from the start of the navigation until each pane's program
// shows its first prompt and waits, the median of RUNS cold loads (3 by
// default), in headless Chromium, with the folder served uncompressed by
// python3 -m http.server and compressed by Caddy with the web zip's
// Caddyfile: on localhost, and under the DevTools protocol's network and
// CPU throttling, on slow 4G (Lighthouse's mobile profile) and on 3G.
// The goals: the site 50 KB gzipped at most, the single file 100 KB; on
// slow 4G with a four times slower CPU, the site's three prompts within
// 1.0 s served uncompressed and 0.6 s compressed.  Then the working under a
// result, at a four times slower CPU: the time from the result to its
// working drawn, for the inputs that cost most (goal: 10 ms).
// Then Lighthouse's scores for the served site, with its mobile profile:
// Performance 95 or more on every run, the others 100.
// A measurement, not a test: it fails only when it cannot measure.
import { readdirSync, readFileSync } from "node:fs";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";
import { gzipSync } from "node:zlib";
import { chromium } from "playwright-core";
import { chromiumPath } from "../web/tools/chromium.mjs";
import { serve, serveCompressed } from "../web/tools/serve.mjs";

const runs = Number(process.argv[2] ?? 3);
// This script runs from build/web/bench/: the build is a folder up, and
// lists its programs.
const build = join(dirname(fileURLToPath(import.meta.url)), "..");
const programs = readFileSync(join(build, "programs.txt"), "utf8").split("\n").filter((name) => name !== "");
// The single file, the one HTML file there.
const singleFile = readdirSync(build).find((name) => name.endsWith(".html"));

// The site's files, as the build lists them.
const siteFiles = readFileSync(join(build, "site-files.txt"), "utf8").split("\n").filter(Boolean);
const pages = {
    "served site": { path: "site/", files: siteFiles.map((file) => `site/${file}`), goal: 50e3 },
    "single file": { path: singleFile, files: [singleFile], goal: 100e3 },
};

// How the pages are served, and how fast each shows its prompts at most
// on slow 4G.
const servers = [
    { name: "uncompressed", start: async () => {
        const { server, url } = await serve(build);
        return { url, close: () => server.kill() };
    }, goal: 1000 },
    { name: "compressed", start: () => serveCompressed(build), goal: 600 },
];

const profiles = [
    { name: "localhost" },
    { name: "slow 4G, CPU 4x", latency: 150, down: 1.6e6, up: 750e3, cpu: 4, goal: true },
    { name: "3G, CPU 4x", latency: 300, down: 700e3, up: 700e3, cpu: 4 },
];

const kilobytes = (bytes) => `${(bytes / 1000).toFixed(1)} KB`;

console.log("| page | file | bytes | gzipped |");
console.log("|---|---|---:|---:|");
for (const [name, { files, goal }] of Object.entries(pages)) {
    let raw = 0, gzipped = 0;
    for (const file of files) {
        const bytes = readFileSync(join(build, file));
        const packed = gzipSync(bytes, { level: 9 }).length;
        raw += bytes.length;
        gzipped += packed;
        console.log(`| ${name} | ${file} | ${bytes.length} | ${packed} |`);
    }
    console.log(`| ${name} | **total** | **${kilobytes(raw)}** | **${kilobytes(gzipped)}** (goal ${kilobytes(goal)}) |`);
}

const browser = await chromium.launch({ executablePath: chromiumPath() });

// When each pane's program first waits for input, in milliseconds from
// the start of the navigation: the page records it for itself.
function recordPrompts() {
    window.promptTimes = {};
    new MutationObserver((changes) => {
        for (const { target } of changes) {
            const name = target.dataset?.program;
            if (name && target.dataset.state === "waiting" && !(name in window.promptTimes)) {
                window.promptTimes[name] = performance.now();
            }
        }
    }).observe(document, { subtree: true, attributes: true, attributeFilter: ["data-state"] });
}

// One cold load of `path` under `profile`: the time to each prompt.
async function load(url, path, profile) {
    const context = await browser.newContext({ serviceWorkers: "block" });
    const page = await context.newPage();
    const session = await context.newCDPSession(page);
    await session.send("Network.enable");
    await session.send("Network.setCacheDisabled", { cacheDisabled: true });
    if (profile.latency !== undefined) {
        await session.send("Network.emulateNetworkConditions", {
            offline: false, latency: profile.latency,
            downloadThroughput: profile.down / 8, uploadThroughput: profile.up / 8,
        });
        await session.send("Emulation.setCPUThrottlingRate", { rate: profile.cpu });
    }
    await page.addInitScript(recordPrompts);
    await page.goto(`${url}${path}`);
    await page.waitForFunction((names) => names.every((name) => name in window.promptTimes), programs,
                               { timeout: 60000 });
    const times = await page.evaluate(() => window.promptTimes);
    await context.close();
    return times;
}

const median = (values) => values.sort((a, b) => a - b)[Math.floor(values.length / 2)];

console.log("");
console.log(`| page | served | network | ${programs.join(" | ")} | all ready | goal |`);
console.log(`|---|---|---|${programs.map(() => "---:|").join("")}---:|---:|`);
// Lighthouse's mobile profile on the served site, `runs` times: each
// category's score, the lowest of the runs.  Lighthouse comes from the
// benchmark's own packages (bench/package.json), which the page's build
// does not install: `cmake --build build/web --target bench_packages`.
async function lighthouseScores(url) {
    let lighthouse, launch;
    try {
        ({ default: lighthouse } = await import("lighthouse"));
        ({ launch } = await import("chrome-launcher"));
    } catch {
        console.log("\nLighthouse is not installed: cmake --build build/web --target bench_packages");
        return;
    }
    const flags = ["--headless=new", "--disable-gpu", "--no-first-run", "--disable-background-networking",
                   "--disable-component-update", "--disable-sync", ...(process.getuid?.() === 0 ? ["--no-sandbox"] : [])];
    const lowest = {};
    for (let run = 0; run < runs; run += 1) {
        const chrome = await launch({ chromePath: chromiumPath(), chromeFlags: flags });
        try {
            const { lhr } = await lighthouse(`${url}site/`, { port: chrome.port, logLevel: "error", output: "json" });
            for (const [id, { title, score }] of Object.entries(lhr.categories)) {
                lowest[title] = Math.min(lowest[title] ?? 100, Math.round(score * 100));
                if (score < 1) {
                    const failed = Object.values(lhr.audits)
                        .filter((audit) => audit.score !== null && audit.score < 1 &&
                                lhr.categories[id].auditRefs.some((ref) => ref.id === audit.id && ref.weight > 0))
                        .map((audit) => audit.id);
                    console.log(`run ${run + 1}, ${title}: ${Math.round(score * 100)} (${failed.join(", ")})`);
                }
            }
        } finally {
            await chrome.kill();
        }
    }
    console.log("");
    console.log(`| Lighthouse, mobile, served site, lowest of ${runs} | ${Object.keys(lowest).join(" | ")} |`);
    console.log(`|---|${Object.keys(lowest).map(() => "---:|").join("")}`);
    console.log(`| score | ${Object.values(lowest).join(" | ")} |`);
}

// The working's cost: each input typed into its pane, with the working
// open, and the time from the pane's end to its working drawn, which the
// page records as the two happen.
const costly = { dizidarodaz: "-2147483648 -2147483648\n2147483647 2147483647\n", cmodulus: "2147483647 2147483647\n",
                 trigform: "2147483647 -2147483648\n" };
async function workingCost(url) {
    const context = await browser.newContext({ serviceWorkers: "block" });
    await context.addInitScript(() => localStorage.setItem("working", "open"));
    const page = await context.newPage();
    const session = await context.newCDPSession(page);
    await session.send("Emulation.setCPUThrottlingRate", { rate: 4 });
    await page.addInitScript(() => {
        window.workingTimes = {};
        const ended = {};
        new MutationObserver((changes) => {
            for (const { target } of changes) {
                const section = target.closest?.("section[data-program]");
                if (section?.dataset.state === "ended" && target === section) {
                    ended[section.dataset.program] = performance.now();
                } else if (target.matches?.(".working[data-ready]")) {
                    window.workingTimes[section.dataset.program] = performance.now() - ended[section.dataset.program];
                }
            }
        }).observe(document, { subtree: true, attributes: true, attributeFilter: ["data-state", "data-ready"] });
    });
    await page.goto(`${url}site/`);
    const times = {};
    for (const program of programs) {
        await page.waitForFunction((name) => document.querySelector(`section[data-program="${name}"]`).dataset.state === "waiting",
                                   program);
        await page.locator(`section[data-program="${program}"] .terminal`).click();
        await page.keyboard.type(costly[program]);
        await page.waitForFunction((name) => name in window.workingTimes, program);
        times[program] = await page.evaluate((name) => window.workingTimes[name], program);
    }
    await context.close();
    return times;
}

const started = [];
try {
    for (const server of servers) {
        const { url, close } = await server.start();
        started.push(close);
        for (const [name, { path }] of Object.entries(pages)) {
            for (const profile of profiles) {
                const samples = [];
                for (let run = 0; run < runs; run += 1) {
                    samples.push(await load(url, path, profile));
                }
                const each = programs.map((program) => median(samples.map((times) => times[program])));
                const all = median(samples.map((times) => Math.max(...Object.values(times))));
                const ms = (value) => `${Math.round(value)} ms`;
                const goal = profile.goal && name === "served site" ? `≤ ${ms(server.goal)}` : "";
                console.log(`| ${name} | ${server.name} | ${profile.name} | ${each.map(ms).join(" | ")} | ${ms(all)} | ${goal} |`);
            }
        }
        if (server.name === "compressed") {
            const samples = [];
            for (let run = 0; run < runs; run += 1) {
                samples.push(await workingCost(url));
            }
            console.log("");
            console.log("| the working drawn after a result, CPU 4x | input | time | goal |");
            console.log("|---|---|---:|---:|");
            for (const program of programs) {
                const time = median(samples.map((times) => times[program]));
                console.log(`| ${program} | ${costly[program].trim().replace(/\n/g, " / ")} | ${time.toFixed(1)} ms | ≤ 10 ms |`);
            }
            await lighthouseScores(url);
        }
    }
} finally {
    await browser.close();
    await Promise.all(started.map((close) => close()));
}
