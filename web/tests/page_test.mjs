#!/usr/bin/env node
// The web page in headless Chromium, for one program:
//
//   node web/tests/page_test.mjs PROGRAM
//
// Serves the site (WEB_SITE) with python3 -m http.server and types each
// case of the program's table into its pane, at a phone's width and at a
// desktop's.  For each case the page's terminal must show what the native
// program (NATIVE_PROGRAM_DIR) shows at a pseudo-terminal for the same
// keys (TERMINAL_TRANSCRIPT runs it), line for line, and end with the same
// exit status; the picture's labelled points must sit where the printed
// numbers put them, under one scale with the y axis up, or, after an
// error, there must be no picture; nothing may overflow the page, and the
// page must log no error nor ask another host for anything.  Saves a screenshot of the pane in
// WEB_SCREENSHOTS.
import { spawn, spawnSync } from "node:child_process";
import { mkdirSync, existsSync } from "node:fs";
import { join } from "node:path";
import { chromium } from "playwright-core";

const enter = "\n", ctrl_d = "\x04", backspace = "\x7f";

// Each case is the keys typed, one delivery each: a line ended by Enter,
// or text ended by Ctrl-D.
const cases = {
    dizidarodaz: [
        { name: "the README's example", keys: ["0 0\n", "10 0\n"], screenshot: true },
        { name: "both pairs on one line", keys: ["0 0 10 0\n"] },
        { name: "the vertex's pair split over two lines", keys: ["-3 2\n", "4\n", "-1\n"] },
        { name: "a typing error taken back", keys: ["0 0\n", `10 9${backspace}0\n`] },
        { name: "huge and negative coordinates", keys: ["-2147483648 2147483647\n", "2147483647 -2147483648\n"] },
        { name: "all eight vertices at the centre", keys: ["5 -5\n", "5 -5\n"] },
        { name: "not a number", keys: ["0 x\n"] },
        { name: "a number out of range", keys: ["0 0\n", "2147483648 0\n"] },
        { name: "Ctrl-D at the prompt", keys: [ctrl_d] },
        { name: "a number sent with Ctrl-D, then the end", keys: ["0 0\n", `10${ctrl_d}`, ctrl_d] },
    ],
    cmodulus: [
        { name: "the README's example", keys: ["3 4\n"], screenshot: true },
        { name: "single precision shows", keys: ["1000 1000\n"] },
        { name: "the pair split over two lines", keys: ["3\n", "-4\n"] },
        { name: "huge and negative parts", keys: ["-2147483648 -2147483648\n"] },
        { name: "zero", keys: ["0 0\n"] },
        { name: "not a number", keys: ["3 x\n"] },
        { name: "a number out of range", keys: ["-2147483649 0\n"] },
        { name: "Ctrl-D at the prompt", keys: [ctrl_d] },
        { name: "a number sent with Ctrl-D, then the end", keys: [`5${ctrl_d}`, ctrl_d] },
    ],
    trigform: [
        { name: "the README's example", keys: ["-3 4\n"], screenshot: true },
        { name: "an angle next to a rounding tie", keys: ["2858929 13073854\n"] },
        { name: "the pair split over two lines", keys: ["-3\n", "-4\n"] },
        { name: "an angle that rounds to -180", keys: ["-2147483648 -1\n"] },
        { name: "huge and negative parts", keys: ["2147483647 -2147483648\n"] },
        { name: "zero, which has no angle", keys: ["0 0\n"] },
        { name: "not a number", keys: ["4.5 1\n"] },
        { name: "a number out of range", keys: ["1 99999999999\n"] },
        { name: "Ctrl-D at the prompt", keys: [ctrl_d] },
    ],
};

const widths = [360, 1280];

function environment(name, hint) {
    const value = process.env[name];
    if (value === undefined || !existsSync(value)) {
        throw new Error(`${name} (${value ?? "unset"}) does not exist: ${hint}`);
    }
    return value;
}

// What the native program shows at a terminal for `keys`, and its status.
function nativeTranscript(tool, program, keys) {
    const run = spawnSync(tool, [program, ...keys], { encoding: "utf8" });
    // The programs exit with 0 or 1; anything else is the tool's failure.
    if (run.status !== 0 && run.status !== 1) {
        throw new Error(`terminal_transcript failed (${run.error ?? run.status}): ${run.stderr}`);
    }
    return { shown: run.stdout, status: run.status };
}

// The rows that a terminal `columns` wide shows for `text`: carriage
// return, line feed and backspace move the cursor, and a character written
// past the last column wraps to the next row, as xterm does.
function renderRows(text, columns) {
    const rows = [[]];
    let row = 0, column = 0;
    for (const c of text) {
        if (c === "\r") {
            column = 0;
        } else if (c === "\n") {
            row += 1;
            rows[row] ??= [];
        } else if (c === "\b") {
            column = Math.max(0, Math.min(column, columns - 1) - 1);
        } else {
            if (column === columns) {
                row += 1;
                column = 0;
                rows[row] ??= [];
            }
            rows[row][column] = c;
            column += 1;
        }
    }
    return trimRows(rows.map((cells) => Array.from(cells, (cell) => cell ?? " ").join("")));
}

function trimRows(rows) {
    const trimmed = rows.map((line) => line.replaceAll("\u00a0", " ").trimEnd());
    while (trimmed.length > 0 && trimmed.at(-1) === "") {
        trimmed.pop();
    }
    return trimmed;
}

// The numbers that the program printed, as the points they name.
function printedPoints(program, shown) {
    if (program === "dizidarodaz") {
        return [...shown.matchAll(/([A-H]) \[([^,\]]+), ([^\]]+)\]/g)]
            .map(([, label, x, y]) => ({ label, x: Number(x), y: Number(y), text: `${label} [${x}, ${y}]` }));
    }
    const found = program === "cmodulus" ? shown.match(/\|(-?\d+) \+ (-?\d+)i\| = (\S+)\./)
                                         : shown.match(/(-?\d+)\+i\*(-?\d+) = (\S+)\*\(cos\(([^)]+)\)/);
    const [, a, b] = found;
    return [{ label: "0", x: 0, y: 0, text: "[0, 0]" }, { label: "z", x: Number(a), y: Number(b), text: `[${a}, ${b}]` }];
}

// The texts that the picture must show beside its points.
function printedLabels(program, shown) {
    if (program === "cmodulus") {
        return [`|z| = ${shown.match(/\| = (\S+)\./)[1]}`];
    }
    if (program === "trigform") {
        const [, r, alpha] = shown.match(/= (\S+)\*\(cos\(([^)]+)\)/);
        return [`r = ${r}`, ...(alpha.endsWith("nan") ? [] : [`α = ${alpha}°`])];
    }
    return [];
}

// Whether the points' screen centres are the printed numbers under one
// map x -> left + s x, y -> top - s y with s > 0 (the y axis up): fitted
// by least squares, every point within a pixel of it.
function checkScale(points, centres) {
    const problems = [];
    const n = points.length;
    const mean = (values) => values.reduce((a, b) => a + b, 0) / n;
    const mx = mean(points.map((p) => p.x)), my = mean(points.map((p) => p.y));
    const sx = mean(centres.map((c) => c.x)), sy = mean(centres.map((c) => c.y));
    let covariance = 0, variance = 0;
    points.forEach((p, i) => {
        covariance += (p.x - mx) * (centres[i].x - sx) - (p.y - my) * (centres[i].y - sy);
        variance += (p.x - mx) ** 2 + (p.y - my) ** 2;
    });
    const s = variance === 0 ? 0 : covariance / variance;
    if (variance !== 0 && !(s > 0)) {
        problems.push(`the picture's scale is ${s}, not positive (is the y axis up?)`);
    }
    points.forEach((p, i) => {
        const x = sx + s * (p.x - mx), y = sy - s * (p.y - my);
        const off = Math.hypot(centres[i].x - x, centres[i].y - y);
        if (off > 1) {
            problems.push(`point ${p.label} is ${off.toFixed(2)} px from where ${p.text} puts it`);
        }
    });
    return problems;
}

async function typeKeys(page, keys) {
    for (const delivery of keys) {
        for (const key of delivery) {
            if (key === enter) {
                await page.keyboard.press("Enter");
            } else if (key === ctrl_d) {
                await page.keyboard.press("Control+KeyD");
            } else if (key === backspace) {
                await page.keyboard.press("Backspace");
            } else {
                await page.keyboard.type(key);
            }
        }
    }
}

// What the pane shows now.
async function paneState(pane) {
    return pane.evaluate((section) => {
        const host = section.querySelector("[data-testid=terminal]");
        const svg = section.querySelector("[data-testid=picture]");
        const box = (element) => {
            const r = element.getBoundingClientRect();
            return { left: r.left, right: r.right, top: r.top, bottom: r.bottom };
        };
        return {
            state: section.dataset.state,
            status: section.dataset.exitStatus,
            columns: Number(host.dataset.columns),
            rows: Array.from(host.querySelectorAll(".xterm-rows > div"), (row) => row.textContent),
            terminal: box(host),
            picture: svg.checkVisibility() ? box(svg) : null,
            centres: Array.from(svg.querySelectorAll("[data-label]"), (point) => {
                const r = point.getBoundingClientRect();
                return { label: point.dataset.label, x: (r.left + r.right) / 2, y: (r.top + r.bottom) / 2 };
            }),
            texts: Array.from(svg.querySelectorAll("text"), (text) => text.textContent),
            title: svg.querySelector("title")?.textContent ?? "",
            desc: svg.querySelector("desc")?.textContent ?? "",
            page_width: document.documentElement.scrollWidth,
        };
    }, await pane.elementHandle());
}

const overlap = (a, b) => a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;

async function checkCase(page, url, program, tool, native, testCase, width, screenshots) {
    const problems = [];
    const errors = [];
    const foreign = [];
    page.removeAllListeners("console");
    page.removeAllListeners("pageerror");
    page.removeAllListeners("request");
    page.on("console", (message) => message.type() === "error" && errors.push(message.text()));
    page.on("pageerror", (error) => errors.push(error.message));
    // Nothing comes from another host: the site is all there is.
    page.on("request", (request) => {
        if (!request.url().startsWith(url) && !request.url().startsWith("data:")) {
            foreign.push(request.url());
        }
    });
    await page.setViewportSize({ width, height: 900 });
    await page.goto(url);
    const pane = page.locator(`section[data-program="${program}"]`);
    await pane.and(page.locator("[data-state=waiting]")).waitFor();
    await pane.locator("[data-testid=terminal]").click();
    await typeKeys(page, testCase.keys);
    await pane.and(page.locator("[data-state=ended]")).waitFor({ timeout: 5000 }).catch(() => {
        problems.push("the program did not end");
    });

    const expected = nativeTranscript(tool, native, testCase.keys);
    let shown = await paneState(pane);
    // The rows that the terminal's window shows: the last ones.
    const rows = renderRows(expected.shown, shown.columns).slice(-shown.rows.length);
    const matches = () => JSON.stringify(trimRows(shown.rows)) === JSON.stringify(rows);
    // The terminal renders on the next animation frames.
    for (let tries = 0; tries < 50 && !matches(); tries += 1) {
        await page.waitForTimeout(20);
        shown = await paneState(pane);
    }
    if (!matches()) {
        problems.push(`the terminal shows\n${trimRows(shown.rows).join("\n")}\n  where the native program shows\n${rows.join("\n")}`);
    }
    if (shown.status !== String(expected.status)) {
        problems.push(`exit status ${shown.status}, where the native program's is ${expected.status}`);
    }

    if (expected.status === 0) {
        if (shown.picture === null) {
            problems.push("no picture after a result");
        } else {
            const points = printedPoints(program, expected.shown);
            const centres = points.map((p) => shown.centres.find((c) => c.label === p.label));
            if (centres.includes(undefined) || shown.centres.length !== points.length) {
                problems.push(`the picture's points are ${shown.centres.map((c) => c.label)}, not ${points.map((p) => p.label)}`);
            } else {
                problems.push(...checkScale(points, centres));
            }
            for (const label of printedLabels(program, expected.shown)) {
                if (!shown.texts.includes(label)) {
                    problems.push(`the picture does not show "${label}"`);
                }
            }
            if (shown.title === "" || !points.every((p) => shown.desc.includes(p.text))) {
                problems.push(`the picture's title and description do not list the points: "${shown.title}", "${shown.desc}"`);
            }
            if (overlap(shown.picture, shown.terminal)) {
                problems.push("the picture covers the terminal");
            }
        }
    } else if (shown.picture !== null) {
        problems.push("a picture after an error");
    }
    if (shown.page_width > width || shown.terminal.left < 0 || shown.terminal.right > width) {
        problems.push(`the page is ${shown.page_width} px wide, the terminal at ${shown.terminal.left}..${shown.terminal.right} px`);
    }
    if (testCase.screenshot && width === Math.max(...widths)) {
        await pane.screenshot({ path: join(screenshots, `${program}.png`) });
    }
    problems.push(...errors.map((error) => `console error: ${error}`));
    problems.push(...foreign.map((address) => `a request to another host: ${address}`));
    return problems;
}

// Keyboard only: Tab reaches the terminal, the program runs, and Tab and
// Enter on the button run it again.
async function checkKeyboardOnly(page, url, program) {
    const problems = [];
    await page.setViewportSize({ width: 1280, height: 900 });
    await page.goto(url);
    const pane = page.locator(`section[data-program="${program}"]`);
    await pane.and(page.locator("[data-state=waiting]")).waitFor();
    const inTerminal = () => pane.locator("[data-testid=terminal]").evaluate((host) => host.contains(document.activeElement));
    let tabs = 0;
    while (!(await inTerminal()) && tabs < 20) {
        await page.keyboard.press("Tab");
        tabs += 1;
    }
    if (!(await inTerminal())) {
        return ["Tab never reaches the terminal"];
    }
    await typeKeys(page, cases[program][0].keys);
    await pane.and(page.locator("[data-state=ended]")).waitFor({ timeout: 5000 });
    await page.keyboard.press("Tab");
    const onButton = await pane.locator("[data-testid=run-again]").evaluate((button) => button === document.activeElement);
    if (!onButton) {
        problems.push("Tab from the terminal does not reach the button that runs the program again");
    }
    await page.keyboard.press("Enter");
    await pane.and(page.locator("[data-state=waiting]")).waitFor({ timeout: 5000 }).catch(() => {
        problems.push("the program did not run again");
    });
    return problems;
}

async function serve(site) {
    const server = spawn("python3", ["-u", "-m", "http.server", "0", "--bind", "127.0.0.1", "--directory", site],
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

const program = process.argv[2];
if (!(program in cases)) {
    console.error(`usage: page_test.mjs ${Object.keys(cases).join("|")}`);
    process.exit(2);
}
const site = environment("WEB_SITE", "build the site: cmake --workflow --preset web");
const built = "build the native programs and tools: cmake --workflow --preset test";
const native = join(environment("NATIVE_PROGRAM_DIR", built), program);
const tool = environment("TERMINAL_TRANSCRIPT", built);
const screenshots = process.env.WEB_SCREENSHOTS ?? "screenshots";
mkdirSync(screenshots, { recursive: true });

const { server, url } = await serve(site);
const browser = await chromium.launch({ executablePath: process.env.CHROMIUM ?? "/usr/bin/chromium",
                                        args: ["--no-sandbox"] });
let failed = 0;
try {
    const page = await browser.newPage();
    for (const width of widths) {
        for (const testCase of cases[program]) {
            const problems = await checkCase(page, url, program, tool, native, testCase, width, screenshots);
            console.log(`${problems.length === 0 ? "ok  " : "FAIL"} ${program}, ${testCase.name}, ${width} px`);
            for (const problem of problems) {
                console.log(`     ${problem.replaceAll("\n", "\n     ")}`);
            }
            failed += problems.length === 0 ? 0 : 1;
        }
    }
    const problems = await checkKeyboardOnly(page, url, program);
    console.log(`${problems.length === 0 ? "ok  " : "FAIL"} ${program}, keyboard only`);
    problems.forEach((problem) => console.log(`     ${problem}`));
    failed += problems.length === 0 ? 0 : 1;
} finally {
    await browser.close();
    server.kill();
}
process.exitCode = failed === 0 ? 0 : 1;
