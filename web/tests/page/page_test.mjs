#!/usr/bin/env node
// The web page in headless Chromium, for one program, under Node's test
// runner:
//
//   node build/web/web/tests/page_test.mjs PROGRAM [site|file]
//
// Serves the site (WEB_SITE) with python3 -m http.server, or opens the
// single file (WEB_SINGLE_FILE) from file:// with every request to the
// network refused, and types each case of the program's table into its
// pane as a user does, at a phone's width and at a desktop's.  For each case the pane's terminal must hold
// what the native program (NATIVE_PROGRAM_DIR) shows at a pseudo-terminal
// for the same lines (TERMINAL_TRANSCRIPT runs it), run after run, and end
// with the same exit status; the picture's labelled points must sit where
// the printed numbers put them, under one scale with the y axis up, or,
// after an error, there must be no picture; nothing may overflow the page,
// and the page must log no error nor ask another host for anything.
//
// A second table, of results, looks at the picture at a phone's, a
// tablet's and a desktop's width, in light and dark mode: round ticks, no
// label on another label, a point or a line, labels at least 12 px high,
// the picture in view after the run, enough contrast, the notes under the
// result, the downloaded SVG, and no violation that axe-core finds.  Saves
// screenshots of the panes in WEB_SCREENSHOTS.
import { after, before, test } from "node:test";
import assert from "node:assert/strict";
import { spawnSync } from "node:child_process";
import { existsSync, mkdirSync } from "node:fs";
import { readFile } from "node:fs/promises";
import { createRequire } from "node:module";
import { join } from "node:path";
import { pathToFileURL } from "node:url";
import { chromium } from "playwright-core";
import { serve } from "../../tools/serve.mjs";

const enter = "\n", ctrlD = "\x04", backspace = "\x7f";

// Each case: `page`, what the user does (text is typed, "\n" as Enter,
// "\x04" as Ctrl-D and "\x7f" as Backspace; { press }, { paste },
// { insert } with no key press, { resize } to the "other" width or "back",
// { click } on a button); and `runs`, what the native program is given for each run that
// this makes: keys typed at its prompts ({ keys }; the page's text when
// `runs` is left out), input typed ahead before it started, whose echo the
// run before showed ({ typedAhead }), or keys typed at its first prompt
// after which it still waits ({ waitsAfter }).  `enterBetween`: the runs
// were started by Enter; `interrupted`: the keys typed before Ctrl-C
// interrupted the first run.
const typed = (...keys) => ({ page: keys, runs: [{ keys }] });
const threeFour = [{ keys: ["3 4\n"] }];
const commonCases = [
    { name: "a line edited with the arrows", page: ["4", { press: "ArrowLeft" }, "3 ", enter], runs: threeFour },
    { name: "Home, End and Delete", page: ["x 4", { press: "Home" }, { press: "Delete" }, "3",
                                           { press: "End" }, enter], runs: threeFour },
    { name: "Ctrl-U kills the line", page: ["9 9", { press: "Control+KeyU" }, "3 4", enter], runs: threeFour },
    { name: "Ctrl-W kills the word before the cursor", page: ["3 99", { press: "Control+KeyW" }, "4", enter],
      runs: threeFour },
    { name: "Backspace over a character outside the BMP", page: ["3 4\u{1F600}", backspace, enter],
      runs: threeFour },
    { name: "a paste with a tab", page: [{ paste: "3\t4\n" }], runs: [{ keys: ["3\t4\n"] }] },
    { name: "text that comes without key presses", page: [{ insert: "3 4" }, enter], runs: threeFour },
    { name: "three exercises pasted", page: [{ paste: "3 4\n-3 4\n0 5\n" }],
      runs: [{ keys: ["3 4\n-3 4\n0 5\n"] }, { typedAhead: "-3 4\n0 5\n" }, { typedAhead: "0 5\n" }] },
    { name: "a line recalled with Up for the next run", page: ["3 4\n", enter, { press: "ArrowUp" }, enter],
      runs: [...threeFour, ...threeFour], enterBetween: true },
    { name: "two quick Enters after a result", page: ["3 4\n", enter, enter],
      runs: [...threeFour, { waitsAfter: "\n" }], enterBetween: true },
    { name: "Ctrl-C interrupts the program", page: ["3", { press: "Control+KeyC" }], interrupted: "3" },
    { name: "16,000 blank lines pasted, then a pair", page: [{ paste: `${"\n".repeat(16000)}3 4\n` }],
      runs: [{ keys: [`${"\n".repeat(16000)}3 4\n`] }] },
    { name: "run again with the button", page: ["3 4\n", { click: "run-again" }, "0 5\n"],
      runs: [...threeFour, { keys: ["0 5\n"] }] },
];

const cases = {
    dizidarodaz: [
        { name: "the README's example", ...typed("0 0\n", "10 0\n"), screenshot: true },
        { name: "both pairs on one line", ...typed("0 0 10 0\n") },
        { name: "the vertex's pair split over two lines", ...typed("-3 2\n", "4\n", "-1\n") },
        { name: "a typing error taken back", page: ["0 0\n", `10 9${backspace}0\n`],
          runs: [{ keys: ["0 0\n", "10 0\n"] }] },
        { name: "huge and negative coordinates", ...typed("-2147483648 2147483647\n", "2147483647 -2147483648\n") },
        { name: "all eight vertices at the centre", ...typed("5 -5\n", "5 -5\n") },
        { name: "not a number", ...typed("0 x\n") },
        { name: "a number out of range", ...typed("0 0\n", "2147483648 0\n") },
        { name: "Ctrl-D at the prompt", ...typed(ctrlD) },
        { name: "a number sent with Ctrl-D, then the end", ...typed("0 0\n", `10${ctrlD}`, ctrlD) },
        { name: "two lines pasted", page: [{ paste: "0 0\n10 0\n" }], runs: [{ keys: ["0 0\n10 0\n"] }] },
        { name: "a resize in the middle of the dialogue",
          page: ["0 0\n", { resize: "other" }, "10 0\n", { resize: "back" }],
          runs: [{ keys: ["0 0\n", "10 0\n"] }] },
        { name: "the pair and a letter typed ahead", page: [{ paste: "0 0\n1 x\n" }], runs: [{ keys: ["0 0\n1 x\n"] }] },
    ],
    cmodulus: [
        { name: "the README's example", ...typed("3 4\n"), screenshot: true },
        { name: "single precision shows", ...typed("1000 1000\n") },
        { name: "the pair split over two lines", ...typed("3\n", "-4\n") },
        { name: "huge and negative parts", ...typed("-2147483648 -2147483648\n") },
        { name: "zero", ...typed("0 0\n") },
        { name: "not a number", ...typed("3 x\n") },
        { name: "a number out of range", ...typed("-2147483649 0\n") },
        { name: "Ctrl-D at the prompt", ...typed(ctrlD) },
        { name: "a number sent with Ctrl-D, then the end", ...typed(`5${ctrlD}`, ctrlD) },
        ...commonCases,
    ],
    trigform: [
        { name: "the README's example", ...typed("-3 4\n"), screenshot: true },
        { name: "an angle next to a rounding tie", ...typed("2858929 13073854\n") },
        { name: "the pair split over two lines", ...typed("-3\n", "-4\n") },
        { name: "an angle that rounds to -180", ...typed("-2147483648 -1\n") },
        { name: "huge and negative parts", ...typed("2147483647 -2147483648\n") },
        { name: "zero, which has no angle", ...typed("0 0\n") },
        { name: "not a number", ...typed("4.5 1\n") },
        { name: "a number out of range", ...typed("1 99999999999\n") },
        { name: "Ctrl-D at the prompt", ...typed(ctrlD) },
        ...commonCases,
    ],
};

// Links: the address types its input into the pane, which runs it.
const links = {
    dizidarodaz: [{ hash: "0,0,10,0", runs: [{ keys: ["0 0 10 0\n"] }] }],
    cmodulus: [{ hash: "3,4", runs: [{ keys: ["3 4\n"] }] }, { hash: "3", runs: [{ waitsAfter: "3\n" }] }],
    trigform: [{ hash: "-3,4", runs: [{ keys: ["-3 4\n"] }] }, { hash: "1,x", runs: [{ keys: ["1 x\n"] }] }],
};

const widths = [360, 1280];

// Results whose pictures are looked at closely, and the exact value that
// the notes under them must give, or the surprise that they must explain.
const pictureCases = {
    dizidarodaz: [
        { name: "the README's example", keys: ["0 0\n", "10 0\n"], note: "-0.000" },
        { name: "a tiny octagon far out", keys: ["1000000 1000000\n", "1000001 1000000\n"] },
        { name: "all eight vertices at the origin", keys: ["0 0\n", "0 0\n"] },
    ],
    cmodulus: [
        { name: "the README's example", keys: ["3 4\n"] },
        { name: "single precision shows", keys: ["1000 1000\n"], note: "1414.213562" },
        { name: "huge and negative parts", keys: ["-2147483648 -2147483648\n"], note: "3037000499.976050" },
        { name: "zero", keys: ["0 0\n"] },
    ],
    trigform: [
        { name: "the README's example", keys: ["-3 4\n"] },
        { name: "huge and negative parts", keys: ["-2147483648 -2147483648\n"], note: "3037000499.98" },
        { name: "zero, which has no angle", keys: ["0 0\n"], note: "nan" },
        { name: "an angle of 0.00", keys: ["1 0\n"] },
        { name: "an angle just above 0.00", keys: ["1000 1\n"] },
    ],
};

// The screens that they are looked at on.
const screens = [{ width: 360, height: 740 }, { width: 768, height: 1024 }, { width: 1280, height: 900 }];

function environment(name, hint) {
    const value = process.env[name];
    if (value === undefined || !existsSync(value)) {
        throw new Error(`${name} (${value ?? "unset"}) does not exist: ${hint}`);
    }
    return value;
}

const [program, shipped = "site"] = process.argv.slice(2);
if (!(program in cases) || !["site", "file"].includes(shipped)) {
    console.error(`usage: page_test.mjs ${Object.keys(cases).join("|")} [site|file]`);
    process.exit(2);
}
const served = shipped === "site";
const site = environment("WEB_SITE", "build the site: cmake --workflow --preset web");
const singleFile = environment("WEB_SINGLE_FILE", "build the site: cmake --workflow --preset web");
const built = "build the native programs and tools: cmake --workflow --preset test";
const native = join(environment("NATIVE_PROGRAM_DIR", built), program);
const tool = environment("TERMINAL_TRANSCRIPT", built);
const screenshots = process.env.WEB_SCREENSHOTS ?? "screenshots";
mkdirSync(screenshots, { recursive: true });
const { texts, defaultLanguage } = await import("../../page/texts.js");
const axeSource = createRequire(import.meta.url).resolve("axe-core/axe.min.js");

// What the native program shows at a terminal for `keys`, each typed at
// its prompt, and its status.
function nativeAtTerminal(keys) {
    const run = spawnSync(tool, [native, ...keys], { encoding: "utf8" });
    // The programs exit with 0 or 1; anything else is the tool's failure.
    if (run.status !== 0 && run.status !== 1) {
        throw new Error(`terminal_transcript failed (${run.error ?? run.status}): ${run.stderr}`);
    }
    return { shown: run.stdout.replaceAll("\r\n", "\n"), status: run.status };
}

// What it writes for input that was typed ahead, and so echoed before it.
function nativeTypedAhead(input) {
    const run = spawnSync(native, [], { input, encoding: "utf8" });
    return { shown: run.stdout + run.stderr, status: run.status };
}

// Its first prompt.
const firstPrompt = () => spawnSync(native, [], { input: "", encoding: "utf8" }).stdout;

// What the pane must hold after `testCase`: the transcript of its runs;
// the last run that ended, what it showed and its status, or null; and
// whether the last run still waits for input.
function expected(testCase) {
    if (testCase.interrupted !== undefined) {
        const shown = `${firstPrompt()}${testCase.interrupted}^C\n`;
        return { shown, last: { shown, status: 130 }, waiting: false };
    }
    let shown = "";
    let last = null;
    let waiting = false;
    testCase.runs.forEach((run, index) => {
        if (index > 0) {
            shown += testCase.enterBetween ? "\n" : "";
            shown += `${shown.endsWith("\n") ? "" : "\n"}$ ${program}\n`;
        }
        if (run.waitsAfter !== undefined) {
            shown += `${firstPrompt()}${run.waitsAfter}`;
            waiting = true;
            return;
        }
        const result = run.typedAhead === undefined ? nativeAtTerminal(run.keys) : nativeTypedAhead(run.typedAhead);
        shown += result.shown;
        last = result;
    });
    return { shown, last, waiting };
}

// The points that the program printed, with their coordinates as printed:
// for dizidarodaz A to H, for cmodulus and trigform the origin 0 and z.
function printedPoints(shown) {
    if (program === "dizidarodaz") {
        return [...shown.matchAll(/([A-H]) \[([^,\]]+), ([^\]]+)\]/g)].map(([, label, x, y]) => ({ label, x, y }));
    }
    const found = program === "cmodulus" ? shown.match(/\|(-?\d+) \+ (-?\d+)i\| = (\S+)\./)
                                         : shown.match(/(-?\d+)\+i\*(-?\d+) = (\S+)\*\(cos\(([^)]+)\)/);
    const [, a, b] = found;
    return [{ label: "0", x: "0", y: "0" }, { label: "z", x: a, y: b }];
}

// The parts that the picture of `shown` must have.
function expectedParts(shown) {
    if (program === "dizidarodaz") {
        return ["radius"];
    }
    return program === "cmodulus" ? ["leg-a", "leg-b", "modulus"] : ["r", "angle"];
}

// Whether the picture of `shown` is one that a drawing would mislead
// about, and says so in a sentence instead: eight vertices in one place,
// or z = 0.
function degenerate(shown, points) {
    if (program === "dizidarodaz") {
        return new Set(points.map((p) => `${Number(p.x)},${Number(p.y)}`)).size === 1;
    }
    return /\| = 0\.0+\.|= 0\.00\*/.test(shown);
}

// The texts that the picture must show beside its points.
function printedLabels(shown) {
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

async function act(page, pane, actions, width) {
    for (const action of actions) {
        if (typeof action === "string") {
            for (const key of action) {
                if (key === enter) {
                    await page.keyboard.press("Enter");
                } else if (key === ctrlD) {
                    await page.keyboard.press("Control+KeyD");
                } else if (key === backspace) {
                    await page.keyboard.press("Backspace");
                } else {
                    await page.keyboard.type(key);
                }
            }
        } else if (action.press !== undefined) {
            await page.keyboard.press(action.press);
        } else if (action.paste !== undefined) {
            await page.evaluate((text) => navigator.clipboard.writeText(text), action.paste);
            await page.keyboard.press("Control+KeyV");
        } else if (action.insert !== undefined) {
            await page.keyboard.insertText(action.insert);
        } else if (action.resize !== undefined) {
            const other = widths.find((w) => w !== width);
            await page.setViewportSize({ width: action.resize === "back" ? width : other, height: 900 });
        } else if (action.click !== undefined) {
            await pane.locator(`[data-testid=${action.click}]`).click();
            await pane.and(page.locator("[data-state=waiting]")).waitFor();
        }
    }
}

// What the pane shows now.
async function paneState(pane) {
    return pane.evaluate((section) => {
        const terminal = section.querySelector("[data-testid=terminal]");
        const svg = section.querySelector("[data-testid=picture]");
        const box = (element) => {
            const r = element.getBoundingClientRect();
            return { left: r.left, right: r.right, top: r.top, bottom: r.bottom };
        };
        // Every url(#id) in the picture names one element of the page, its
        // own.
        const references = Array.from(svg.querySelectorAll("*"), (node) => Array.from(node.attributes))
            .flat().flatMap((attribute) => [...attribute.value.matchAll(/url\(#([^)]+)\)/g)].map((m) => m[1]));
        return {
            state: section.dataset.state,
            status: section.dataset.exitStatus,
            transcript: terminal.textContent,
            terminal: box(terminal),
            picture: svg.checkVisibility() ? box(svg) : null,
            centres: Array.from(svg.querySelectorAll("[data-label]"), (point) => {
                const r = point.getBoundingClientRect();
                return { label: point.dataset.label, printedX: point.dataset.x, printedY: point.dataset.y,
                         x: (r.left + r.right) / 2, y: (r.top + r.bottom) / 2 };
            }),
            ticks: Array.from(svg.querySelectorAll("[data-part=tick]"),
                              (tick) => ({ axis: tick.dataset.axis, value: Number(tick.dataset.value) })),
            grid: svg.querySelectorAll("[data-part=grid]").length,
            parts: Array.from(svg.querySelectorAll("[data-part]"), (part) => part.dataset.part),
            notes: Array.from(svg.querySelectorAll("[data-part=note]"), (part) => part.textContent),
            // A label on two lines is read as one.
            texts: Array.from(svg.querySelectorAll("text"), (text) => (text.children.length === 0 ? text.textContent
                : Array.from(text.children, (line) => line.textContent).join(" "))),
            title: svg.querySelector("title")?.textContent ?? "",
            desc: svg.querySelector("desc")?.textContent ?? "",
            foreignReferences: references.filter((id) => {
                const named = document.querySelectorAll(`[id="${id}"]`);
                return named.length !== 1 || !svg.contains(named[0]);
            }),
            pageWidth: document.documentElement.scrollWidth,
        };
    }, await pane.elementHandle());
}

const overlap = (a, b) => a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;

// Whether `values` are round ticks: distinct, increasing multiples of one
// step of 1, 2 or 5 times a power of ten.
function roundTicks(values) {
    if (values.length < 2) {
        return false;
    }
    const step = values[1] - values[0];
    const mantissa = step / 10 ** Math.floor(Math.log10(step));
    const nice = [1, 2, 5, 10].some((m) => Math.abs(mantissa - m) < 1e-6);
    return nice && values.every((value, i) => i === 0 || Math.abs(value - values[i - 1] - step) < step * 1e-6) &&
        values.every((value) => Math.abs(value / step - Math.round(value / step)) < 1e-6);
}

// The picture after a run that printed `shown` (status 0), or none.
function checkPicture(shown, state) {
    const problems = [];
    if (state.picture === null) {
        return ["no picture after a result"];
    }
    const printed = printedPoints(shown);
    const isDegenerate = degenerate(shown, printed);
    // The points that the picture shows, where their data-x and data-y put
    // them under one scale; the printed ones among them, as printed.
    const shownPoints = state.centres.map((c) => ({ label: c.label, x: Number(c.printedX), y: Number(c.printedY),
                                                    text: `${c.label} [${c.printedX}, ${c.printedY}]` }));
    problems.push(...checkScale(shownPoints, state.centres));
    for (const p of isDegenerate && program === "dizidarodaz" ? [] : printed) {
        const found = state.centres.find((c) => c.label === p.label);
        if (found === undefined || found.printedX !== p.x || found.printedY !== p.y) {
            problems.push(`the picture does not show ${p.label} at [${p.x}, ${p.y}]`);
        }
    }
    if (program === "dizidarodaz" && !state.centres.some((c) => c.label === "S")) {
        problems.push("the picture does not show the centre S");
    }
    if (isDegenerate !== (state.notes.length > 0)) {
        problems.push(`the picture's notes are ${JSON.stringify(state.notes)}`);
    }
    for (const part of isDegenerate ? [] : expectedParts(shown)) {
        if (!state.parts.includes(part)) {
            problems.push(`the picture has no ${part}`);
        }
    }
    for (const axis of ["x", "y"]) {
        const values = state.ticks.filter((tick) => tick.axis === axis).map((tick) => tick.value);
        if (!roundTicks(values)) {
            problems.push(`the ${axis} axis's ticks ${values} are not round, distinct and increasing`);
        }
    }
    if (state.grid === 0) {
        problems.push("the picture has no grid");
    }
    for (const label of printedLabels(shown)) {
        if (!state.texts.includes(label)) {
            problems.push(`the picture does not show "${label}"`);
        }
    }
    if (state.title === "" || !printed.every((p) => state.desc.includes(`[${p.x}, ${p.y}]`))) {
        problems.push(`the picture's title and description do not list the points: "${state.title}", "${state.desc}"`);
    }
    if (state.foreignReferences.length > 0) {
        problems.push(`the picture refers to ${state.foreignReferences} outside itself`);
    }
    if (overlap(state.picture, state.terminal)) {
        problems.push("the picture covers the terminal");
    }
    return problems;
}

// The picture as laid out on the screen: its visible texts with their boxes,
// heights and colours; points one pixel apart along every drawn line,
// arc and outline but the grid's; its points' boxes; the colours of its
// lines; and where it and the terminal stand in the viewport.
async function pictureLayout(pane) {
    return pane.evaluate((section) => {
        const svg = section.querySelector("[data-testid=picture]");
        const terminal = section.querySelector("[data-testid=terminal]");
        const box = (r) => ({ left: r.left, right: r.right, top: r.top, bottom: r.bottom });
        const scale = svg.getBoundingClientRect().width / svg.viewBox.baseVal.width;
        const labels = Array.from(svg.querySelectorAll("text"))
            .filter((text) => text.textContent.trim() !== "" && text.checkVisibility({ visibilityProperty: true }))
            .map((text) => ({ text: text.textContent, box: box(text.getBoundingClientRect()),
                              height: parseFloat(getComputedStyle(text).fontSize) * scale,
                              colour: getComputedStyle(text).fill }));
        const shapes = Array.from(svg.querySelectorAll("line, path, circle, polygon, polyline, rect, ellipse"))
            .filter((shape) => !shape.matches("[data-part=grid]") && shape.checkVisibility());
        const points = [];
        for (const shape of shapes) {
            const toScreen = shape.getScreenCTM();
            const length = shape.getTotalLength();
            for (let at = 0; at <= length; at += 1) {
                const p = shape.getPointAtLength(at).matrixTransform(toScreen);
                points.push([p.x, p.y]);
            }
        }
        const colours = shapes.map((shape) => {
            const style = getComputedStyle(shape);
            const unstroked = style.stroke === "none" || /^rgba\(.*, 0\)$/.test(style.stroke);
            return { part: shape.getAttribute("class"), colour: unstroked ? style.fill : style.stroke };
        });
        return {
            labels, points, colours,
            dots: Array.from(svg.querySelectorAll(".dot"), (dot) => box(dot.getBoundingClientRect())),
            background: getComputedStyle(section).backgroundColor,
            picture: box(svg.getBoundingClientRect()),
            terminal: box(terminal.getBoundingClientRect()),
            viewport: { width: window.innerWidth, height: window.innerHeight },
        };
    }, await pane.elementHandle());
}

// The contrast ratio of two colours written as CSS "rgb(r, g, b)".
function contrast(first, second) {
    const luminance = (colour) => {
        const [r, g, b] = colour.match(/[\d.]+/g).slice(0, 3).map((c) => {
            const v = Number(c) / 255;
            return v <= 0.04045 ? v / 12.92 : ((v + 0.055) / 1.055) ** 2.4;
        });
        return 0.2126 * r + 0.7152 * g + 0.0722 * b;
    };
    const [light, dark] = [luminance(first), luminance(second)].sort((a, b) => b - a);
    return (light + 0.05) / (dark + 0.05);
}

// What is wrong with the picture's layout: labels over one another, over a
// point or across a line, labels under 12 px (`smallest`), too little
// contrast, or the picture or the terminal's last line out of view.
function checkLayout(layout, smallest = 12) {
    const problems = [];
    const inner = (b) => ({ left: b.left + 0.5, right: b.right - 0.5, top: b.top + 0.5, bottom: b.bottom - 0.5 });
    layout.labels.forEach((label, i) => {
        const b = inner(label.box);
        for (const other of layout.labels.slice(i + 1)) {
            if (overlap(b, inner(other.box))) {
                problems.push(`the labels "${label.text}" and "${other.text}" overlap`);
            }
        }
        if (layout.dots.some((dot) => overlap(b, dot))) {
            problems.push(`the label "${label.text}" covers a point`);
        }
        const crossing = layout.points.find(([x, y]) => b.left < x && x < b.right && b.top < y && y < b.bottom);
        if (crossing !== undefined) {
            problems.push(`a line crosses the label "${label.text}" at ${crossing.map(Math.round)}`);
        }
        if (label.height < smallest) {
            problems.push(`the label "${label.text}" is ${label.height.toFixed(1)} px high`);
        }
        if (contrast(label.colour, layout.background) < 4.5) {
            problems.push(`the label "${label.text}" has a contrast of ${contrast(label.colour, layout.background).toFixed(2)}`);
        }
    });
    for (const { part, colour } of layout.colours) {
        if (contrast(colour, layout.background) < 3) {
            problems.push(`the ${part} has a contrast of ${contrast(colour, layout.background).toFixed(2)}`);
        }
    }
    const { picture, terminal, viewport } = layout;
    if (picture.top < -0.5 || picture.bottom > viewport.height + 0.5 || picture.right > viewport.width + 0.5) {
        problems.push(`the picture (${Math.round(picture.top)}..${Math.round(picture.bottom)} px) is not in the viewport`);
    }
    if (terminal.bottom < 0 || terminal.bottom > viewport.height) {
        problems.push("the terminal's last line is out of view");
    }
    return problems;
}

// What axe-core finds wrong with the page.
async function accessibilityProblems() {
    await page.addScriptTag({ path: axeSource });
    const { violations } = await page.evaluate(() => window.axe.run(document, { resultTypes: ["violations"] }));
    return violations.map((v) => `axe: ${v.id}: ${v.nodes.map((node) => node.target.join(" ")).join(", ")}`);
}

// The points of the picture that "Download picture" saves, and of the one
// shown, each as "LABEL [x, y]"; null for a file that does not parse.
async function downloadedPoints(pane) {
    const [download] = await Promise.all([page.waitForEvent("download"),
                                          pane.locator("[data-testid=download-picture]").click()]);
    const file = await readFile(await download.path(), "utf8");
    const pointsOf = (text) => page.evaluate((svgText) => {
        const parsed = new DOMParser().parseFromString(svgText, "image/svg+xml");
        if (parsed.querySelector("parsererror") !== null) {
            return null;
        }
        return Array.from(parsed.querySelectorAll("[data-label]"), (p) => `${p.dataset.label} [${p.dataset.x}, ${p.dataset.y}]`);
    }, text);
    const shown = await pane.locator("[data-testid=picture]").evaluate((svg) => svg.outerHTML);
    return { name: download.suggestedFilename(), saved: await pointsOf(file), shown: await pointsOf(shown) };
}

// Waits until the pane holds `expected`, for ten seconds at most: a safety
// net, not a measurement.
async function settled(pane, expected, waiting) {
    let state = await paneState(pane);
    const done = () => state.transcript === expected && state.state === (waiting ? "waiting" : "ended");
    for (let tries = 0; tries < 500 && !done(); tries += 1) {
        await pane.page().waitForTimeout(20);
        state = await paneState(pane);
    }
    return state;
}

function checkOutcome(state, expected, last, waiting, width) {
    const problems = [];
    if (state.transcript !== expected) {
        problems.push(`the terminal holds\n${state.transcript}\n  where the native program shows\n${expected}`);
    }
    if (state.state !== (waiting ? "waiting" : "ended")) {
        problems.push(`the pane is ${state.state}, not ${waiting ? "waiting" : "ended"}`);
    }
    if (last !== null && !waiting && state.status !== String(last.status)) {
        problems.push(`exit status ${state.status}, where the native program's is ${last.status}`);
    }
    if (last !== null && last.status === 0) {
        problems.push(...checkPicture(last.shown, state));
    } else if (last !== null && state.picture !== null) {
        problems.push("a picture after an error");
    }
    if (state.pageWidth > width || state.terminal.left < 0 || state.terminal.right > width) {
        problems.push(`the page is ${state.pageWidth} px wide, the terminal at ${state.terminal.left}..${state.terminal.right} px`);
    }
    return problems;
}

let browser, context, page, server, url;
const errors = [];

before(async () => {
    if (served) {
        ({ server, url } = await serve(site));
    } else {
        url = pathToFileURL(singleFile).href;
    }
    browser = await chromium.launch({ executablePath: process.env.CHROMIUM ?? "/usr/bin/chromium" });
    // No service worker here: it would hide the page's requests from the
    // tests (the offline test has one of its own).
    context = await browser.newContext({ serviceWorkers: "block" });
    await context.grantPermissions(["clipboard-read", "clipboard-write"], served ? { origin: url } : {});
    if (!served) {
        // The single file needs no network, and has none.
        await context.route(/^(?!file:|data:|blob:)/, (route) => route.abort("internetdisconnected"));
    }
    page = await newPage(context);
});

// A page of `browserContext` whose errors, and requests to another host,
// go into `errors`: the site is all there is.
async function newPage(browserContext) {
    const opened = await browserContext.newPage();
    opened.on("console", (message) => message.type() === "error" && errors.push(`console error: ${message.text()}`));
    opened.on("pageerror", (error) => errors.push(`page error: ${error.message}`));
    opened.on("request", (request) => {
        if (!request.url().startsWith(url) && !/^(data|blob):/.test(request.url())) {
            errors.push(`a request to another host: ${request.url()}`);
        }
    });
    return opened;
}

after(async () => {
    await browser?.close();
    server?.kill();
});

// Waits until `pane`'s program asks for input, and clicks its terminal.
async function readyToType(pane) {
    await pane.and(pane.page().locator("[data-state=waiting]")).waitFor();
    await pane.locator("[data-testid=terminal]").click();
}

// Opens the page anew at `width` (and `hash`), `height` high, in light or
// dark mode and in `language`, which the page remembers from the test
// before, and returns the program's pane.
async function open(width, hash = "", { height = 900, colorScheme = "light", language = defaultLanguage } = {}) {
    await page.goto("about:blank");
    errors.length = 0;
    await page.setViewportSize({ width, height });
    await page.emulateMedia({ colorScheme, reducedMotion: "no-preference" });
    await page.goto(`${url}${hash}`);
    if (await page.locator("html").getAttribute("lang") !== language) {
        await page.locator("[data-testid=language]").click();
        await page.reload();
    }
    return page.locator(`section[data-program="${program}"]`);
}

for (const width of widths) {
    for (const testCase of cases[program]) {
        test(`${program}, ${testCase.name}, ${width} px`, async () => {
            const pane = await open(width);
            await readyToType(pane);
            await act(page, pane, testCase.page, width);
            const { shown, last, waiting } = expected(testCase);
            const state = await settled(pane, shown, waiting);
            const problems = [...checkOutcome(state, shown, last, waiting, width), ...errors];
            if (testCase.screenshot && width === Math.max(...widths)) {
                await pane.screenshot({ path: join(screenshots, `${program}.png`) });
            }
            assert.deepEqual(problems, []);
        });
    }
    for (const link of links[program]) {
        test(`${program}, the link #${program}=${link.hash}, ${width} px`, async () => {
            const pane = await open(width, `#${program}=${link.hash}`);
            const { shown, last, waiting } = expected(link);
            const state = await settled(pane, shown, waiting);
            const problems = [...checkOutcome(state, shown, last, waiting, width), ...errors];
            if (!waiting) {
                const href = await pane.locator("[data-testid=link]").getAttribute("href");
                if (href !== `#${program}=${link.hash}`) {
                    problems.push(`the pane links to ${href}`);
                }
            }
            assert.deepEqual(problems, []);
        });
    }
}

for (const screen of screens) {
    for (const [colorScheme, language] of [["light", "cs"], ["dark", "cs"], ["light", "en"], ["dark", "en"]]) {
        for (const result of pictureCases[program]) {
            test(`${program}, the picture of ${result.name}, ${screen.width} px, ${colorScheme}, ${language}`, async () => {
                const pane = await open(screen.width, "", { height: screen.height, colorScheme, language });
                await readyToType(pane);
                await act(page, pane, result.keys, screen.width);
                const expectedRun = expected({ runs: [{ keys: result.keys }] });
                const state = await settled(pane, expectedRun.shown, false);
                const problems = [...checkOutcome(state, expectedRun.shown, expectedRun.last, false, screen.width)];
                const layout = await pictureLayout(pane);
                problems.push(...checkLayout(layout));
                if (screen.width >= 768 && layout.picture.left < layout.terminal.right) {
                    problems.push("the terminal and the picture do not stand side by side");
                }
                const notes = await pane.locator("[data-testid=notes]").textContent();
                if (result.note === undefined ? notes !== "" : !notes.includes(result.note)) {
                    problems.push(`the notes under the result say "${notes}"`);
                }
                problems.push(...await accessibilityProblems());
                const slug = result.name.replace(/\W+/g, "-");
                await page.screenshot({
                    path: join(screenshots, `${program}-${slug}-${screen.width}-${colorScheme}-${language}.png`),
                });
                const { saved, shown } = await downloadedPoints(pane);
                if (saved === null || JSON.stringify(saved) !== JSON.stringify(shown)) {
                    problems.push(`the downloaded picture holds ${saved}, where the page shows ${shown}`);
                }
                assert.deepEqual([...problems, ...errors], []);
            });
        }
    }
}

// With the browser's text at 125 %, the labels grow with it and still keep
// clear of one another.
test(`${program}, the picture with larger text`, async () => {
    const pane = await open(360, "", { height: 740 });
    await page.addStyleTag({ content: "html { font-size: 125%; }" });
    await readyToType(pane);
    await act(page, pane, pictureCases[program][0].keys, 360);
    await pane.and(page.locator("[data-state=ended]")).waitFor();
    assert.deepEqual([...checkLayout(await pictureLayout(pane), 15), ...errors], []);
});

// The language switch: the page's words, the statuses and the picture in
// English, remembered after a reload, and back in Czech; the programs'
// output as it was.
test(`${program}, the language switch`, async () => {
    const pane = await open(1280);
    await readyToType(pane);
    await act(page, pane, pictureCases[program][0].keys, 1280);
    await pane.and(page.locator("[data-state=ended]")).waitFor();
    const transcript = await pane.locator(".transcript").textContent();
    const words = async () => ({
        lang: await page.locator("html").getAttribute("lang"),
        help: await pane.locator("[data-testid=help]").textContent(),
        status: await pane.locator("[data-testid=status]").textContent(),
        title: await pane.locator("[data-testid=picture] title").textContent(),
        transcript: await pane.locator(".transcript").textContent(),
    });
    const inCzech = await words();
    assert.equal(inCzech.lang, defaultLanguage);
    assert.equal(inCzech.help, texts.cs.programs[program]);
    assert.ok(inCzech.status.startsWith(texts.cs.status.finished(0)), inCzech.status);
    await page.locator("[data-testid=language]").click();
    const inEnglish = await words();
    assert.equal(inEnglish.lang, "en");
    assert.equal(inEnglish.help, texts.en.programs[program]);
    assert.ok(inEnglish.status.startsWith(texts.en.status.finished(0)), inEnglish.status);
    assert.notEqual(inEnglish.title, inCzech.title);
    assert.equal(inEnglish.transcript, transcript);
    await page.reload();
    await pane.and(page.locator("[data-state=waiting]")).waitFor();
    assert.equal(await page.locator("html").getAttribute("lang"), "en");
    assert.equal(await pane.locator("[data-testid=status]").textContent(), texts.en.status.waiting);
    await page.locator("[data-testid=language]").click();
    assert.equal(await page.locator("html").getAttribute("lang"), "cs");
    await page.reload();
    assert.equal(await page.locator("html").getAttribute("lang"), "cs");
    assert.deepEqual(errors, []);
});

// A point shows its coordinates, as printed, when it is focused or hovered,
// and only then; its accessible name says them too.
test(`${program}, a point's coordinates on focus and hover`, async () => {
    const pane = await open(1280);
    await readyToType(pane);
    await act(page, pane, pictureCases[program][0].keys, 1280);
    await pane.and(page.locator("[data-state=ended]")).waitFor();
    const shownCoordinates = () => pane.locator(".coordinates").evaluateAll((nodes) => nodes
        .filter((node) => node.checkVisibility({ visibilityProperty: true })).map((node) => node.textContent));
    const points = pane.locator(".point");
    const named = await points.evaluateAll((nodes) => nodes.map((node) => node.getAttribute("aria-label")));
    const printed = await points.evaluateAll((nodes) => nodes.map((node) => {
        const dot = node.querySelector("[data-label]");
        return `${dot.dataset.label} [${dot.dataset.x}, ${dot.dataset.y}]`;
    }));
    assert.deepEqual(named, printed);
    assert.deepEqual(await shownCoordinates(), []);
    await points.first().focus();
    assert.deepEqual(await shownCoordinates(), [printed[0]]);
    await points.last().locator("[data-label]").hover();
    assert.deepEqual(await shownCoordinates(), [printed.at(-1)]);
    assert.deepEqual(errors, []);
});

// The cursor blinks, unless the visitor asks for less motion.
test(`${program}, the cursor and reduced motion`, async () => {
    const pane = await open(1280);
    await readyToType(pane);
    const caret = pane.locator(".caret");
    assert.equal(await caret.evaluate((node) => getComputedStyle(node).animationName), "blink");
    await page.emulateMedia({ reducedMotion: "reduce" });
    assert.equal(await caret.evaluate((node) => getComputedStyle(node).animationName), "none");
    assert.ok(await caret.isVisible());
});

test(`${program}, the clipboard`, async () => {
    const pane = await open(1280);
    await readyToType(pane);
    await act(page, pane, cases[program][0].page, 1280);
    const { shown, last } = expected(cases[program][0]);
    await settled(pane, shown, false);
    // Ctrl-C with a selection copies it, and the program is not touched.
    await pane.locator(".transcript").evaluate((transcript) => {
        window.getSelection().selectAllChildren(transcript);
    });
    await page.keyboard.press("Control+KeyC");
    const copied = await page.evaluate(() => navigator.clipboard.readText());
    assert.equal(copied.trim(), shown.trim());
    assert.equal(await pane.getAttribute("data-exit-status"), String(last.status));
    // The button copies the whole transcript.
    await page.evaluate(() => navigator.clipboard.writeText(""));
    await pane.locator("[data-testid=copy]").click();
    assert.equal(await page.evaluate(() => navigator.clipboard.readText()), shown);
    assert.deepEqual(errors, []);
});

// What is typed while the program loads is kept, and the program reads it
// as typed ahead: its echo comes before the prompt.  (The single file
// holds its programs: there is no download to hold back.)
test(`${program}, typed while the program loads`, { skip: !served && "the single file has no download" }, async () => {
    let release;
    const loaded = new Promise((resolve) => { release = resolve; });
    await page.route(`**/programs/${program}.wasm`, async (route) => {
        await loaded;
        await route.continue();
    });
    try {
        const pane = await open(1280);
        await pane.and(page.locator("[data-state=loading]")).waitFor();
        await pane.locator("[data-testid=terminal]").click();
        const input = cases[program][0].runs[0].keys.join("");
        await act(page, pane, [input], 1280);
        assert.equal(await pane.locator("[data-testid=status]").textContent(), texts[defaultLanguage].status.loading);
        release();
        const last = nativeTypedAhead(input);
        const shown = `${input}${last.shown}`;
        const state = await settled(pane, shown, false);
        assert.deepEqual([...checkOutcome(state, shown, last, false, 1280), ...errors], []);
    } finally {
        release();
        await page.unroute(`**/programs/${program}.wasm`);
    }
});

// "Download picture" saves the picture as an SVG named after the program
// and the input, which holds the same points.
test(`${program}, the picture downloaded`, async () => {
    const pane = await open(1280);
    await readyToType(pane);
    await act(page, pane, cases[program][0].page, 1280);
    await pane.and(page.locator("[data-state=ended]")).waitFor();
    const { name, saved, shown } = await downloadedPoints(pane);
    assert.match(name, new RegExp(`^${program}-[-0-9,]+\\.svg$`));
    assert.deepEqual(saved, shown);
    assert.deepEqual(errors, []);
});

// Another pane that ran and ran again leaves this pane's picture whole.
test(`${program}, after another pane's Run again`, async () => {
    const otherName = program === "cmodulus" ? "trigform" : "cmodulus";
    await open(1280);
    const other = page.locator(`section[data-program="${otherName}"]`);
    await readyToType(other);
    await act(page, other, ["3 4\n", { click: "run-again" }], 1280);
    const pane = page.locator(`section[data-program="${program}"]`);
    await readyToType(pane);
    await act(page, pane, cases[program][0].page, 1280);
    const { shown, last } = expected(cases[program][0]);
    const state = await settled(pane, shown, false);
    assert.deepEqual([...checkOutcome(state, shown, last, false, 1280), ...errors], []);
});

// Keyboard only: Tab reaches the terminal, the program runs, and Tab and
// Enter on the button run it again.
test(`${program}, keyboard only`, async () => {
    const pane = await open(1280);
    await pane.and(page.locator("[data-state=waiting]")).waitFor();
    const inTerminal = () => pane.locator("[data-testid=terminal]").evaluate((host) => host.contains(document.activeElement));
    for (let tabs = 0; tabs < 20 && !(await inTerminal()); tabs += 1) {
        await page.keyboard.press("Tab");
    }
    assert.ok(await inTerminal(), "Tab never reaches the terminal");
    await act(page, pane, cases[program][0].page, 1280);
    await pane.and(page.locator("[data-state=ended]")).waitFor({ timeout: 5000 });
    await page.keyboard.press("Tab");
    const onButton = await pane.locator("[data-testid=run-again]").evaluate((button) => button === document.activeElement);
    assert.ok(onButton, "Tab from the terminal does not reach the button that runs the program again");
    await page.keyboard.press("Enter");
    await pane.and(page.locator("[data-state=waiting]")).waitFor({ timeout: 5000 });
});

// Where the page cannot run, each pane says what is missing in place of
// its status: WebAssembly, or JavaScript.
test(`${program}, a browser without WebAssembly`, async () => {
    await page.addInitScript(() => delete window.WebAssembly);
    try {
        const pane = await open(1280);
        await pane.and(page.locator("[data-state=failed]")).waitFor();
        assert.equal(await pane.locator("[data-testid=status]").textContent(), texts[defaultLanguage].status.noWebAssembly);
        assert.deepEqual(errors, []);
    } finally {
        // An init script stays with the page: a new page for the tests after.
        await page.close();
        page = await newPage(context);
    }
});

test(`${program}, a browser with JavaScript off`, async () => {
    const noScript = await browser.newContext({ javaScriptEnabled: false });
    try {
        const other = await noScript.newPage();
        await other.goto(url);
        const status = other.locator(`section[data-program="${program}"] [data-testid=status]`);
        assert.match(await status.innerText(), /JavaScript/);
        assert.ok(await status.isVisible());
    } finally {
        await noScript.close();
    }
});

// Served, the page works offline after the first visit: reloaded with the
// network cut off, it runs the program as before.
test(`${program}, offline after the first visit`, { skip: !served && "the single file needs no network" }, async () => {
    const online = await browser.newContext({ serviceWorkers: "allow" });
    try {
        errors.length = 0;
        const visitor = await newPage(online);
        await visitor.goto(url);
        await visitor.evaluate(async () => {
            await navigator.serviceWorker.ready;
            if (navigator.serviceWorker.controller === null) {
                await new Promise((resolve) => navigator.serviceWorker.addEventListener("controllerchange", resolve));
            }
        });
        await online.setOffline(true);
        await visitor.reload();
        const pane = visitor.locator(`section[data-program="${program}"]`);
        await readyToType(pane);
        const { keys } = pictureCases[program][0];
        await act(visitor, pane, keys, 1280);
        const { shown, last } = expected({ runs: [{ keys }] });
        const state = await settled(pane, shown, false);
        assert.deepEqual([...checkOutcome(state, shown, last, false, 1280), ...errors], []);
    } finally {
        await online.close();
    }
});
