#!/usr/bin/env node
// The web page in use, after `cmake --workflow --preset web`:
//
//   node build/web/bench/page-use.mjs [LINES]
//
// (It runs from the build folder's copy, under the npm packages.)  In
// headless Chromium, on the served site, with the CPU at its own speed:
//   - a paste of LINES exercises (1000 by default) into cmodulus: the
//     time until the last result shows, and the longest task meanwhile,
//     from a long-task observer (goals: under 5 s, no task over 50 ms);
//   - Ctrl-C and the Stop button pressed during a paste of 5000: the time
//     until the run has ended with status 130 and nothing more runs (goal:
//     100 ms);
// and then with the CPU four times slower, as a phone's: 100 runs one
// after another in each pane, typed and sent with Enter, and the main
// thread's work for each (the DevTools protocol's TaskDuration, from the
// keys to the frame after the result), the median of the first twenty
// against that of the last twenty (goal: 1.2 times at most).
// A measurement, not a test: it fails only when it cannot measure.
import { chromium } from "playwright-core";
import { readFileSync } from "node:fs";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";
import { chromiumPath } from "../web/tools/chromium.mjs";
import { serve } from "../web/tools/serve.mjs";

const lines = Number(process.argv[2] ?? 1000);
const build = join(dirname(fileURLToPath(import.meta.url)), "..");
const programs = readFileSync(join(build, "programs.txt"), "utf8").split("\n").filter((name) => name !== "");
const exercise = { dizidarodaz: "0 0\n10 0\n", cmodulus: "3 4\n", trigform: "-3 4\n" };

// What the page records for itself: the longest task, and when a pane's
// state and exit status change, in milliseconds since the navigation.
function recordTheUse() {
    window.longestTask = 0;
    new PerformanceObserver((list) => {
        for (const entry of list.getEntries()) {
            window.longestTask = Math.max(window.longestTask, entry.duration);
        }
    }).observe({ type: "longtask", buffered: true });
    window.pressed = [];
    addEventListener("keydown", () => window.pressed.push(performance.now()), { capture: true });
    addEventListener("pointerdown", () => window.pressed.push(performance.now()), { capture: true });
    window.changes = [];
    new MutationObserver((records) => {
        for (const { target } of records) {
            const { program, state, exitStatus } = target.dataset ?? {};
            if (program !== undefined) {
                const at = performance.now();
                // The frame that shows it: after the next frame's paint.
                requestAnimationFrame(() => setTimeout(() => {
                    window.changes.push({ program, state, exitStatus, at, shown: performance.now() });
                }));
            }
        }
    }).observe(document, { subtree: true, attributes: true, attributeFilter: ["data-state", "data-exit-status"] });
}

const { server, url } = await serve(join(build, "site"));
const browser = await chromium.launch({ executablePath: chromiumPath() });

async function openPage(cpu = 1) {
    const context = await browser.newContext({ serviceWorkers: "block", viewport: { width: 1280, height: 900 } });
    await context.grantPermissions(["clipboard-read", "clipboard-write"]);
    const page = await context.newPage();
    const cdp = await context.newCDPSession(page);
    await cdp.send("Emulation.setCPUThrottlingRate", { rate: cpu });
    await page.addInitScript(recordTheUse);
    await page.goto(url);
    await page.waitForFunction((count) => document.querySelectorAll("section[data-state=waiting]").length === count,
                               programs.length, { timeout: 60_000 });
    return { context, page };
}

const pane = (page, program) => page.locator(`section[data-program="${program}"]`);
const results = (page, program) => pane(page, program).evaluate((section) =>
    (section.querySelector(".transcript").textContent.match(/= /g) ?? []).length);

async function paste(page, program, text) {
    await pane(page, program).locator(".terminal").click();
    await page.evaluate((pasted) => navigator.clipboard.writeText(pasted), text);
    await page.evaluate(() => { window.longestTask = 0; });
    await page.keyboard.press("Control+KeyV");
}

const rows = [];
try {
    {
        const { context, page } = await openPage();
        const start = Date.now();
        await paste(page, "cmodulus", exercise.cmodulus.repeat(lines));
        await page.waitForFunction((count) => {
            const section = document.querySelector('section[data-program="cmodulus"]');
            return section.dataset.state === "ended" &&
                (section.querySelector(".transcript").textContent.match(/= /g) ?? []).length === count;
        }, lines, { timeout: 600_000, polling: 50 });
        const seconds = (Date.now() - start) / 1000;
        const longest = await page.evaluate(() => window.longestTask);
        rows.push([`${lines} exercises pasted into cmodulus`, `${seconds.toFixed(2)} s`, "≤ 5 s"],
                  ["the longest task meanwhile", `${Math.round(longest)} ms`, "≤ 50 ms"]);
        await context.close();
    }
    for (const how of ["Ctrl-C", "the Stop button"]) {
        const { context, page } = await openPage();
        await paste(page, "cmodulus", exercise.cmodulus.repeat(5000));
        await page.waitForFunction(() => (document.querySelector('section[data-program="cmodulus"] .transcript')
            .textContent.match(/= /g) ?? []).length >= 50, null, { timeout: 60_000, polling: 10 });
        await page.evaluate(() => { window.pressed = []; window.changes = []; });
        if (how === "Ctrl-C") {
            await page.keyboard.press("Control+KeyC");
        } else {
            await pane(page, "cmodulus").locator("[data-testid=stop]").click();
        }
        await page.waitForFunction(() => window.changes.some((change) => change.exitStatus === "130"));
        const before = await results(page, "cmodulus");
        await page.waitForTimeout(500);
        const after = await results(page, "cmodulus");
        const { pressed, changes } = await page.evaluate(() => ({ pressed: window.pressed, changes: window.changes }));
        const ended = changes.find((change) => change.exitStatus === "130");
        rows.push([`${how} during a paste of 5000`, `${Math.round(ended.shown - pressed[0])} ms`, "≤ 100 ms"]);
        if (after !== before) {
            rows.push([`${how}: runs after it`, String(after - before), "none"]);
        }
        await context.close();
    }
    const { context, page } = await openPage(4);
    const cdp = await context.newCDPSession(page);
    await cdp.send("Performance.enable");
    const work = async () => (await cdp.send("Performance.getMetrics")).metrics
        .find((metric) => metric.name === "TaskDuration").value * 1000;
    for (const program of programs) {
        await pane(page, program).locator(".terminal").click();
        const times = [];
        // The pane's next `state`, and the frame after it, awaited in the
        // page, which no polling burdens.
        const reached = (state) => page.evaluate(([name, wanted]) => new Promise((resolve) => {
            const section = document.querySelector(`section[data-program="${name}"]`);
            const done = () => requestAnimationFrame(() => setTimeout(resolve));
            if (section.dataset.state === wanted) {
                done();
                return;
            }
            const observer = new MutationObserver(() => {
                if (section.dataset.state === wanted) {
                    observer.disconnect();
                    done();
                }
            });
            observer.observe(section, { attributes: true, attributeFilter: ["data-state"] });
        }), [program, state]);
        for (let run = 0; run < 100; run += 1) {
            await reached("waiting");
            const before = await work();
            const ended = reached("ended");
            await page.keyboard.type(exercise[program]);
            await ended;
            times.push(await work() - before);
            await page.keyboard.press("Enter");  // the next run
        }
        const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
        const [first, last] = [median(times.slice(0, 20)), median(times.slice(-20))];
        rows.push([`${program}, a run's work at a 4× slower CPU: runs 1–20, 81–100`,
                   `${first.toFixed(0)} ms, ${last.toFixed(0)} ms (${(last / first).toFixed(2)}×)`, "≤ 1.2×"]);
    }
    await context.close();
} finally {
    await browser.close();
    server.kill();
}
console.log("| what | measured | goal |");
console.log("|---|---:|---:|");
for (const row of rows) {
    console.log(`| ${row.join(" | ")} |`);
}
