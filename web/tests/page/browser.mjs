// The browser that the page tests drive (Debian's Chromium, through
// playwright-core): one page for the tests, whose errors and requests to
// other hosts are kept in `session.errors`; opening the page at a size and
// in a language and colour scheme; typing and pasting as a user does; and
// reading back what the pane shows.
import { before, after } from "node:test";
import { readFile } from "node:fs/promises";
import { createRequire } from "node:module";
import { pathToFileURL } from "node:url";
import { chromium } from "playwright-core";
import { chromiumPath } from "../../tools/chromium.mjs";
import { serve } from "../../tools/serve.mjs";
import { defaultLanguage } from "../../page/texts.js";
import { backspace, ctrlD, enter, widths } from "./cases.mjs";
import { program, served, singleFile, site } from "./setup.mjs";

const axeSource = createRequire(import.meta.url).resolve("axe-core/axe.min.js");

export const session = { browser: null, context: null, page: null, server: null, url: null, errors: [] };

before(async () => {
    if (served) {
        ({ server: session.server, url: session.url } = await serve(site));
    } else {
        session.url = pathToFileURL(singleFile).href;
    }
    session.browser = await chromium.launch({ executablePath: chromiumPath() });
    // No service worker here: it would hide the page's requests from the
    // tests (the offline test has one of its own).
    session.context = await session.browser.newContext({ serviceWorkers: "block" });
    await session.context.grantPermissions(["clipboard-read", "clipboard-write"],
                                           served ? { origin: session.url } : {});
    if (!served) {
        // The single file needs no network, and has none.
        await session.context.route(/^(?!file:|data:|blob:)/, (route) => route.abort("internetdisconnected"));
    }
    session.page = await newPage(session.context);
});

after(async () => {
    await session.browser?.close();
    session.server?.kill();
});

// A page of `browserContext` whose errors, and requests to another host,
// go into `session.errors`: the site is all there is.
export async function newPage(browserContext) {
    const { errors } = session;
    const opened = await browserContext.newPage();
    opened.on("console", (message) => message.type() === "error" && errors.push(`console error: ${message.text()}`));
    opened.on("pageerror", (error) => errors.push(`page error: ${error.message}`));
    opened.on("request", (request) => {
        if (!request.url().startsWith(session.url) && !/^(data|blob):/.test(request.url())) {
            errors.push(`a request to another host: ${request.url()}`);
        }
    });
    return opened;
}

// Waits until `pane`'s program asks for input, and clicks its terminal.
export async function readyToType(pane) {
    await pane.and(pane.page().locator("[data-state=waiting]")).waitFor();
    await pane.locator("[data-testid=terminal]").click();
}

// Opens the page anew at `width` (and `hash`), `height` high, in light or
// dark mode and in `language`, which the page remembers from the test
// before, and returns the program's pane.  A language that does not take
// is an error.
export async function open(width, hash = "", { height = 900, colorScheme = "light", language = defaultLanguage } = {}) {
    const { page } = session;
    await page.goto("about:blank");
    session.errors.length = 0;
    await page.setViewportSize({ width, height });
    await page.emulateMedia({ colorScheme, reducedMotion: "no-preference" });
    await page.goto(`${session.url}${hash}`);
    // The language as the page remembers it, set for the page to read as
    // it starts (the switch itself has a test of its own): a click on the
    // switch could come before or after the page's script takes it over.
    if (await page.locator("html").getAttribute("lang") !== language) {
        await page.evaluate((code) => localStorage.setItem("language", code), language);
        await page.reload();
    }
    const lang = await page.locator("html").getAttribute("lang");
    if (lang !== language) {
        throw new Error(`the page is in "${lang}", not in "${language}"`);
    }
    return page.locator(`section[data-program="${program}"]`);
}

export async function act(page, pane, actions, width) {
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
export async function paneState(pane) {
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
            // The picture is drawn in pixels of its width.
            drawnWidth: svg.viewBox.baseVal?.width ?? 0,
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
// lines; and where it and the terminal stand in the viewport.
export async function pictureLayout(pane) {
    return pane.evaluate((section) => {
        const svg = section.querySelector("[data-testid=picture]");
        const terminal = section.querySelector("[data-testid=terminal]");
        const box = (r) => ({ left: r.left, right: r.right, top: r.top, bottom: r.bottom });
        const scale = svg.getBoundingClientRect().width / svg.viewBox.baseVal.width;
        const labels = Array.from(svg.querySelectorAll("text"))
            .filter((text) => text.textContent.trim() !== "" && text.checkVisibility({ visibilityProperty: true }))
            .map((text) => ({ text: text.textContent, box: box(text.getBoundingClientRect()),
                              tick: text.dataset.part === "tick",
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
        const grid = svg.querySelector("[data-part=grid]");
        return {
            labels, points, colours,
            gridColour: grid === null ? null : getComputedStyle(grid).stroke,
            dots: Array.from(svg.querySelectorAll(".dot"), (dot) => box(dot.getBoundingClientRect())),
            background: getComputedStyle(section).backgroundColor,
            picture: box(svg.getBoundingClientRect()),
            terminal: box(terminal.getBoundingClientRect()),
            viewport: { width: window.innerWidth, height: window.innerHeight },
        };
    }, await pane.elementHandle());
}

// What axe-core finds wrong with the page.
export async function accessibilityProblems() {
    const { page } = session;
    await page.addScriptTag({ path: axeSource });
    const { violations } = await page.evaluate(() => window.axe.run(document, { resultTypes: ["violations"] }));
    return violations.map((v) => `axe: ${v.id}: ${v.nodes.map((node) => node.target.join(" ")).join(", ")}`);
}

// What "Download picture" saves: the file's name, its points, each as
// "LABEL [x, y]" (null for a file that does not parse), and what is wrong
// with its styles: a text with no colour of its own or no halo under it,
// or a point's coordinates that show.
export async function downloaded(pane) {
    const { page } = session;
    const [download] = await Promise.all([page.waitForEvent("download"),
                                          pane.locator("[data-testid=download-picture]").click()]);
    const file = await readFile(await download.path(), "utf8");
    const { points, problems } = await page.evaluate((svgText) => {
        const parsed = new DOMParser().parseFromString(svgText, "image/svg+xml");
        if (parsed.querySelector("parsererror") !== null) {
            return { points: null, problems: [] };
        }
        const dots = Array.from(parsed.querySelectorAll("[data-label]"));
        const readouts = dots.map((dot) => dot.parentNode.querySelector("text:last-child"));
        const texts = Array.from(parsed.querySelectorAll("text")).filter((text) => !readouts.includes(text));
        return {
            points: dots.map((p) => `${p.dataset.label} [${p.dataset.x}, ${p.dataset.y}]`),
            problems: [
                ...texts.filter((text) => !/fill:#[0-9a-f]+/.test(text.getAttribute("style") ?? "") ||
                                          !/paint-order:stroke/.test(text.getAttribute("style") ?? ""))
                    .map((text) => `the file's text "${text.textContent}" has the style "${text.getAttribute("style")}"`),
                ...readouts.filter((text) => !/visibility:hidden/.test(text?.getAttribute("style") ?? ""))
                    .map((text) => `the file shows the coordinates "${text?.textContent}"`),
            ],
        };
    }, file);
    return { name: download.suggestedFilename(), saved: points, problems, file };
}

// Waits until the pane holds `expected`, for thirty seconds at most: a
// safety net, not a measurement.
export async function settled(pane, expected, waiting) {
    let state = await paneState(pane);
    const done = () => state.transcript === expected && state.state === (waiting ? "waiting" : "ended");
    for (let tries = 0; tries < 1500 && !done(); tries += 1) {
        await pane.page().waitForTimeout(20);
        state = await paneState(pane);
    }
    return state;
}
