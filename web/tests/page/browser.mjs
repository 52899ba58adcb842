// The browser that the page tests drive, in the engine that the command
// names (engines/): one page for the tests, whose errors and requests to
// other hosts are kept in `session.errors`; opening the page at a size, in
// a language, a colour scheme and the other settings that a visitor's
// browser may have; typing and pasting as a user does; and reading back
// what the pane shows.
import { before, after } from "node:test";
import { createRequire } from "node:module";
import { pathToFileURL } from "node:url";
import { serve } from "../../tools/serve.mjs";
import { defaultLanguage } from "../../page/texts.js";
import { backspace, ctrlD, enter, widths } from "./cases.mjs";
import { Page } from "./page.mjs";
import { fileCopy, siteCopy } from "./site-copy.mjs";
import { descendants, parseXml, textOf } from "./xml.mjs";
import { engine, program, served, singleFile, site } from "./setup.mjs";

const axeSource = createRequire(import.meta.url).resolve("axe-core/axe.min.js");

// The page's address (`url`, the site's or the single file's) and the
// address of the copy that a test opens instead (`address`).
// `leavingAsked` counts the times that the browser asked before it left a
// page, where its driver reports it (`reportsLeaving`).
export const session = { engine: null, page: null, server: null, url: null, address: null, errors: [], leavingAsked: 0 };

// What a browser has unless a test asks for more: the light scheme, motion,
// its own colours, not forced ones, the browser's own text size,
// JavaScript, and no service worker where the
// engine can keep it away (it would hide the page's requests from the
// tests; the offline tests ask for one).
const usual = { colorScheme: "light", reducedMotion: "no-preference", forcedColors: "none", textSize: null,
                javaScript: true, serviceWorkers: false };

before(async () => {
    const { launch, reportsErrors, reportsLeaving } = await import(`./engines/${engine}.mjs`);
    session.reportsLeaving = reportsLeaving;
    // An engine whose driver reports no errors gets a copy of the page that
    // records its own (site-copy.mjs), which pageErrors() reads.
    if (!reportsErrors) {
        session.copy = await (served ? siteCopy(site) : fileCopy(singleFile));
        session.url = session.copy.url;
    } else if (served) {
        ({ server: session.server, url: session.url } = await serve(site));
    } else {
        session.url = pathToFileURL(singleFile).href;
    }
    session.reportsErrors = reportsErrors;
    session.engine = await launch({
        onError: (error) => session.errors.push(error),
        onLeaving: () => { session.leavingAsked += 1; },
        // The site is all there is.
        onRequest: (url) => {
            if (!url.startsWith(session.address) && !/^(data|blob|about):/.test(url)) {
                session.errors.push(`a request to another host: ${url}`);
            }
        },
        // The single file needs no network, and has none.
        offline: !served,
    });
    session.page = new Page(session.engine);
    await session.engine.configure(usual);
});

after(async () => {
    await session.engine?.close();
    session.server?.kill();
    await session.copy?.close();
});

// The errors of the page since it was opened, and its requests to other
// hosts where the engine reports them.
export async function pageErrors() {
    if (!session.reportsErrors) {
        session.errors.push(...await session.page.evaluate(() => window.pageErrors?.splice(0) ?? []));
    }
    return session.errors;
}

// Waits until `pane`'s program asks for input, and clicks its terminal.
export async function readyToType(pane) {
    await pane.and(pane.page().locator("[data-state=waiting]")).waitFor();
    await pane.locator("[data-testid=terminal]").click();
}

// Opens the page (or the copy at `address`) anew at `width` (and `hash`),
// `height` high, in `language`, which the page remembers from the test
// before, with the browser's `settings` (those of `usual` that differ),
// and returns the program's pane.  A language that does not take is an
// error.
export async function open(width, hash = "", { height = 900, language = defaultLanguage, address = session.url,
                                              ...settings } = {}) {
    const { page } = session;
    await session.engine.configure({ ...usual, ...settings });
    await page.goto("about:blank");
    session.errors.length = 0;
    session.address = address;
    await page.setViewportSize({ width, height });
    await page.goto(`${address}${hash}`);
    // The language as the page remembers it, set for the page to read as
    // it starts (the switch itself has a test of its own): a click on the
    // switch could come before or after the page's script takes it over,
    // and the page's own lang is its default's until the script runs.  The
    // page reads it once its script runs, which its terminals' lines show;
    // a store that Chromium had not yet written for the page that it
    // loaded anew, from a file, is made again.
    if (!(settings.javaScript ?? usual.javaScript)) {
        return page.locator(`section[data-program="${program}"]`);
    }
    // A page that this reloads may report a load that its leaving cut
    // short (what it fetches after its first prompt): that is the page
    // left, not the test's.
    const reload = async () => {
        await page.reload();
        session.errors.length = 0;
    };
    const started = () => page.waitForFunction(() => document.querySelector(".typed") !== null);
    await started();
    // The working closed, as a first visit has it, whatever a test before
    // left open.
    if (await page.evaluate(() => localStorage.getItem("working") !== null)) {
        await page.evaluate(() => localStorage.removeItem("working"));
        await reload();
        await started();
    }
    for (let stores = 0; stores < 3; stores += 1) {
        if (await page.evaluate(() => document.documentElement.lang) === language) {
            break;
        }
        await page.evaluate((code) => localStorage.setItem("language", code), language);
        await reload();
        await started();
    }
    const lang = await page.locator("html").getAttribute("lang");
    if (lang !== language) {
        throw new Error(`the page is in "${lang}", not in "${language}"`);
    }
    return page.locator(`section[data-program="${program}"]`);
}

// Opens the page at `width`, with open()'s `options`, types `keys` (as
// act() takes them) into the program's pane once it waits, and waits
// until the run has ended: the pane.
export async function showResult(width, keys, options = {}) {
    const pane = await open(width, "", options);
    await readyToType(pane);
    await act(session.page, pane, keys, width);
    await pane.and(session.page.locator("[data-state=ended]")).waitFor();
    return pane;
}

// Opens the copy at `address` at a desktop's width with its service
// worker, as a visitor's browser does, once the worker controls the page.
export async function openWithWorker(address) {
    await open(1280, "", { address, serviceWorkers: true });
    await session.page.evaluate(async () => {
        await navigator.serviceWorker.ready;
        if (navigator.serviceWorker.controller === null) {
            await new Promise((resolve) => navigator.serviceWorker.addEventListener("controllerchange", resolve));
        }
    });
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
        } else if (action.command !== undefined) {
            await pane.locator(".typed").evaluate((line, command) => document.execCommand(command), action.command);
        } else if (action.beforeinput !== undefined) {
            await pane.locator(".typed").evaluate((line, inputType) => line.dispatchEvent(
                new InputEvent("beforeinput", { inputType, bubbles: true, cancelable: true })), action.beforeinput);
        } else if (action.compose !== undefined) {
            await page.keyboard.compose(action.compose);
        } else if (action.resize !== undefined) {
            const other = widths.find((w) => w !== width);
            await page.setViewportSize({ width: action.resize === "back" ? width : other, height: 900 });
        } else if (action.state !== undefined) {
            await pane.and(page.locator(`[data-state=${action.state}]`)).waitFor();
        } else if (action.click !== undefined) {
            await pane.locator(`[data-testid=${action.click}]`).click();
        }
    }
}

// The words that the eye reads in the element `node`, in the page: its
// text, a block apart from the next, without what the working gives a
// screen reader alone.  (A function of the page's, given as its source.)
export const seenWords = `(node) => {
    const copy = node.cloneNode(true);
    copy.querySelectorAll(".said").forEach((said) => said.remove());
    copy.querySelectorAll("p, caption, th, td, pre, h1, h2").forEach((block) => block.append(" "));
    return copy.textContent.split(/\\s+/).filter((word) => word !== "");
}`;

// Opens the working under the pane's result, where it is closed, and waits
// until it shows the result that the pane shows: its element.
export async function openWorking(pane) {
    const working = pane.locator("[data-testid=working]");
    await pane.locator("[data-testid=working][data-ready]").waitFor();
    if (!await working.evaluate((details) => details.open)) {
        await working.locator("summary").click();
    }
    return working;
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
                              (tick) => ({ axis: tick.dataset.axis, value: Number(tick.dataset.value),
                                           text: tick.textContent })),
            tickCommons: Object.fromEntries(Array.from(svg.querySelectorAll("[data-part=tick-common]"),
                                                       (common) => [common.dataset.axis, common.textContent])),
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
            // The box of the transcript's last character that shows, but
            // the line being typed.
            lastLine: (() => {
                const texts = document.createTreeWalker(section.querySelector(".transcript"), NodeFilter.SHOW_TEXT);
                let last = null;
                for (let node = texts.nextNode(); node !== null; node = texts.nextNode()) {
                    if (node.data.trim() !== "" && node.parentNode.closest(".typed") === null) {
                        last = node;
                    }
                }
                if (last === null) {
                    return null;
                }
                const range = document.createRange();
                range.setStart(last, last.data.trimEnd().length - 1);
                range.setEnd(last, last.data.trimEnd().length);
                return box(range);
            })(),
        };
    });
}
// The picture as laid out on the screen: its visible texts with their
// boxes, heights, colours and the parts that they name; points one pixel
// apart along every drawn line, arc and outline but the grid's, and along
// each of its parts by name; its points' boxes; the colours of
// its lines; and where it and the terminal stand in the viewport.  Read
// until two reads a frame apart agree: an engine may still lay out the
// page a moment after the state that a test waited for.
export async function pictureLayout(pane) {
    let last = await layoutNow(pane);
    for (let reads = 0; reads < 50; reads += 1) {
        await pane.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
        const next = await layoutNow(pane);
        if (JSON.stringify(next) === JSON.stringify(last)) {
            return next;
        }
        last = next;
    }
    return last;
}

function layoutNow(pane) {
    return pane.evaluate((section) => {
        const svg = section.querySelector("[data-testid=picture]");
        const terminal = section.querySelector("[data-testid=terminal]");
        const box = (r) => ({ left: r.left, right: r.right, top: r.top, bottom: r.bottom });
        // What a shape or a text covers on the screen: its geometry,
        // without the stroke, which Firefox's client boxes take in (the
        // labels' halo, the points' wider touch area).
        const drawn = (node) => {
            const b = node.getBBox();
            const toScreen = node.getScreenCTM();
            const [from, to] = [new DOMPoint(b.x, b.y), new DOMPoint(b.x + b.width, b.y + b.height)]
                .map((p) => p.matrixTransform(toScreen));
            return { left: Math.min(from.x, to.x), right: Math.max(from.x, to.x),
                     top: Math.min(from.y, to.y), bottom: Math.max(from.y, to.y) };
        };
        const scale = svg.getBoundingClientRect().width / svg.viewBox.baseVal.width;
        const labels = Array.from(svg.querySelectorAll("text"))
            .filter((text) => text.textContent.trim() !== "" && text.checkVisibility({ visibilityProperty: true }))
            .map((text) => ({ text: text.textContent, box: drawn(text),
                              tick: text.dataset.part === "tick", names: text.dataset.names ?? null,
                              height: parseFloat(getComputedStyle(text).fontSize) * scale,
                              colour: getComputedStyle(text).fill }));
        const shapes = Array.from(svg.querySelectorAll("line, path, circle, polygon, polyline, rect, ellipse"))
            .filter((shape) => !shape.matches("[data-part=grid]") && shape.checkVisibility());
        const points = [];
        const parts = {};
        for (const shape of shapes) {
            const toScreen = shape.getScreenCTM();
            const length = shape.getTotalLength();
            const along = [];
            for (let at = 0; at <= length; at += 1) {
                const p = shape.getPointAtLength(at).matrixTransform(toScreen);
                along.push([p.x, p.y]);
            }
            points.push(...along);
            // Points of their own: WebDriver BiDi sends an object that it
            // has sent once already as a reference without its value.
            if (shape.dataset.part !== undefined) {
                parts[shape.dataset.part] = along.map(([x, y]) => [x, y]);
            }
        }
        const colours = shapes.map((shape) => {
            const style = getComputedStyle(shape);
            const unstroked = style.stroke === "none" || /^rgba\(.*, 0\)$/.test(style.stroke);
            return { part: shape.getAttribute("class"), colour: unstroked ? style.fill : style.stroke };
        });
        const grid = svg.querySelector("[data-part=grid]");
        return {
            labels, points, parts, colours,
            gridColour: grid === null ? null : getComputedStyle(grid).stroke,
            dots: Array.from(svg.querySelectorAll(".dot"), drawn),
            background: getComputedStyle(section).backgroundColor,
            picture: box(svg.getBoundingClientRect()),
            terminal: box(terminal.getBoundingClientRect()),
            viewport: { width: window.innerWidth, height: window.innerHeight },
        };
    });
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
    const { name, text: file } = await page.download(() => pane.locator("[data-testid=download-picture]").click());
    const svg = parseXml(file);
    if (svg === null) {
        return { name, saved: null, problems: [], file };
    }
    const all = descendants(svg);
    const dots = all.filter((element) => element.attributes["data-label"] !== undefined);
    const readouts = dots.map((dot) => dot.parent.children.filter((child) => child.tag === "text").at(-1));
    const texts = all.filter((element) => element.tag === "text" && !readouts.includes(element));
    const style = (element) => element?.attributes.style ?? "";
    const points = dots.map(({ attributes: a }) => `${a["data-label"]} [${a["data-x"]}, ${a["data-y"]}]`);
    const problems = [
        ...texts.filter((text) => !/fill:#[0-9a-f]+/.test(style(text)) || !/paint-order:stroke/.test(style(text)))
            .map((text) => `the file's text "${textOf(text)}" has the style "${style(text)}"`),
        ...readouts.filter((text) => !/visibility:hidden/.test(style(text)))
            .map((text) => `the file shows the coordinates "${text === undefined ? "" : textOf(text)}"`),
    ];
    return { name, saved: points, problems, file };
}

// Waits until the pane holds `expected`, with its picture, if it has one,
// drawn for its width (an engine may resize the page a moment after it is
// asked to), for thirty seconds at most: a safety net, not a measurement.
export async function settled(pane, expected, waiting) {
    let state = await paneState(pane);
    const drawn = () => state.picture === null || Math.abs(state.drawnWidth - (state.picture.right - state.picture.left)) <= 1;
    const done = () => state.transcript === expected && state.state === (waiting ? "waiting" : "ended") && drawn();
    for (let tries = 0; tries < 1500 && !done(); tries += 1) {
        await pane.page().waitForTimeout(20);
        state = await paneState(pane);
    }
    return state;
}
