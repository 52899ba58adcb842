// The page as a class uses it: the downloaded picture rendered on its own,
// Copy on a school's plain-HTTP network, a new build through the HTTP
// cache of an ordinary host, a page that stands still while it loads on a
// slow phone, the first terminal on a phone's first screen, the page
// without JavaScript, and Link on the single file.
import assert from "node:assert/strict";
import { mkdtemp, rm, stat } from "node:fs/promises";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { test } from "node:test";
import { act, downloaded, open, openWithWorker, pageErrors, readyToType, seenWords, session, showResult } from "./browser.mjs";
import { defaultLanguage, texts } from "../../page/texts.js";
import { pictureCases } from "./cases.mjs";
import { findPrinted, inked, printedWords, renderedPages } from "./printout.mjs";
import { networkAddress, nextBuild, siteCopy } from "./site-copy.mjs";
import { engine, programs, program, project, served, site, siteFiles } from "./setup.mjs";

const timeout = 90_000;

// Every text of a downloaded picture shows on white paper, and so does
// every point, whichever colour scheme the page was in.
for (const colorScheme of ["light", "dark"]) {
    test(`${program}, the downloaded picture rendered on its own, ${colorScheme}`, { timeout }, async () => {
        const pane = await showResult(1280, pictureCases[program][0].keys, { colorScheme });
        const { file } = await downloaded(pane);
        // The file alone on a blank page in the same colour scheme.
        await session.page.goto("about:blank");
        const unseen = await session.page.evaluate(async (svgText) => {
            document.body.style.margin = "0";
            // A blank page that WebKit opens from the page inherits its
            // policy, Trusted Types and all: the test's markup goes
            // through a policy of the name that it allows.
            const policy = window.trustedTypes?.createPolicy("page", { createHTML: (text) => text });
            const markup = svgText.replace(/^<\?xml[^>]*>/, "");
            document.body.innerHTML = policy?.createHTML(markup) ?? markup;
            const svg = document.querySelector("svg");
            const image = new Image();
            image.src = `data:image/svg+xml;base64,${btoa(unescape(encodeURIComponent(svgText)))}`;
            await image.decode();
            const canvas = document.createElement("canvas");
            [canvas.width, canvas.height] = [svg.width.baseVal.value, svg.height.baseVal.value];
            const drawing = canvas.getContext("2d");
            drawing.drawImage(image, 0, 0);
            // Whether the area of `node` holds a pixel darker than the
            // paper by the contrast of text.
            const shows = (node) => {
                const r = node.getBoundingClientRect();
                const { data } = drawing.getImageData(Math.floor(r.left), Math.floor(r.top),
                                                      Math.max(1, Math.ceil(r.width)), Math.max(1, Math.ceil(r.height)));
                for (let i = 0; i < data.length; i += 4) {
                    if (0.2126 * data[i] + 0.7152 * data[i + 1] + 0.0722 * data[i + 2] < 140 && data[i + 3] > 200) {
                        return true;
                    }
                }
                return false;
            };
            const paper = drawing.getImageData(1, 1, 1, 1).data;
            const texts = Array.from(svg.querySelectorAll("text"))
                .filter((text) => getComputedStyle(text).visibility !== "hidden" && text.textContent.trim() !== "");
            return [
                ...texts.filter((text) => !shows(text)).map((text) => `the text "${text.textContent}"`),
                ...Array.from(svg.querySelectorAll(".dot, [data-label]")).filter((dot) => !shows(dot))
                    .map((dot) => `the point ${dot.dataset.label}`),
                ...(paper[0] === 255 && paper[1] === 255 && paper[2] === 255 ? [] : [`paper of ${paper}`]),
            ];
        }, file);
        assert.deepEqual(unseen, []);
    });
}

// Served over plain HTTP at an address that is not the loopback, as on a
// school's network, the page is no secure context: Copy still copies.
const schoolAddress = networkAddress();
test(`${program}, Copy on a plain-HTTP network`, { timeout, skip: (!served && "the single file is opened, not served") ||
                                                              (schoolAddress === undefined && "this machine has no network address") }, async () => {
    const copy = await siteCopy(site, { host: schoolAddress });
    try {
        const pane = await open(1280, "", { address: copy.url });
        const { page } = session;
        assert.equal(await page.evaluate(() => window.isSecureContext), false);
        await readyToType(pane);
        await act(page, pane, pictureCases[program][0].keys, 1280);
        await pane.and(page.locator("[data-state=ended]")).waitFor();
        const before = await pane.locator("[data-testid=status]").textContent();
        await pane.locator("[data-testid=copy]").click();
        await page.waitForFunction((name) => document.querySelector(`section[data-program="${name}"] .status-text`)
            .textContent.includes("Zkopírováno."), program);
        assert.equal(await pane.locator("[data-testid=status]").textContent(), `${before} Zkopírováno.`);
        const transcript = await pane.locator(".transcript").evaluate((node) => node.firstChild.data);
        assert.deepEqual(await pageErrors(), []);
        // Read back on the loopback, where the clipboard may be read.
        await page.goto(session.url);
        assert.equal(await page.evaluate(() => navigator.clipboard.readText()), transcript);
    } finally {
        await copy.close();
    }
});

// Behind a host that lets browsers keep its files for ten minutes, a new
// build reaches a returning visitor within two reloads.
test(`${program}, a new build behind Cache-Control: max-age=600`, { timeout, skip: !served && "the single file has no worker" }, async () => {
    const copy = await siteCopy(site, { maxAge: 600 });
    try {
        await openWithWorker(copy.url);
        const visitor = session.page;
        await nextBuild(copy.folder);
        const next = `${project}-0000000000000000`;
        const isNext = () => visitor.evaluate(() => document.querySelector("meta[name=build]")?.content === "next");
        const cachesNow = () => visitor.evaluate(async () => (await caches.keys()).join());
        for (let reloads = 0; reloads < 2 && !await isNext(); reloads += 1) {
            await visitor.reload();
            // The next worker takes over once its cache is complete.
            for (let polls = 0; polls < 200 && await cachesNow() !== next; polls += 1) {
                await visitor.waitForTimeout(100);
            }
        }
        assert.ok(await isNext(), "the old build is still shown after two reloads");
    } finally {
        await copy.close();
    }
});

// Behind a host that lets browsers keep its files for ten minutes, with no
// worker (over plain HTTP on a school's network there is none), a page of
// one build never runs the files of another: after a new build, a reload
// shows either the old build or the new one, whole, and it runs.
test(`${program}, a new build behind Cache-Control: max-age=600 without a worker`,
     { timeout, skip: (!served && "the single file is opened, not served") ||
                      (schoolAddress === undefined && "this machine has no network address") }, async () => {
    const copy = await siteCopy(site, { maxAge: 600, host: schoolAddress });
    try {
        const pane = await open(1280, "", { address: copy.url });
        await pane.and(session.page.locator("[data-state=waiting]")).waitFor();
        await nextBuild(copy.folder);
        await session.page.reload();
        await pane.and(session.page.locator("[data-state=waiting]")).waitFor();
        const [page, script] = await session.page.evaluate(() => [document.querySelector("meta[name=build]") !== null,
                                                                  window.build === "next"]);
        assert.equal(script, page, page ? "the next build's page runs the old script" : "the old page runs the next script");
        await readyToType(pane);
        await act(session.page, pane, pictureCases[program][0].keys, 1280);
        await pane.and(session.page.locator("[data-state=ended]")).waitFor();
        assert.deepEqual(await pageErrors(), []);
    } finally {
        await copy.close();
    }
});

// With the worker, a reload after a new build asks the site for it, and
// once it has taken over, the page offers to load it, which shows the
// new build.
test(`${program}, a new build offered after a reload`, { timeout, skip: !served && "the single file has no worker" }, async () => {
    const copy = await siteCopy(site, { immutable: true });
    try {
        await openWithWorker(copy.url);
        const visitor = session.page;
        await nextBuild(copy.folder);
        await visitor.reload();
        const offer = visitor.locator("[data-testid=update]");
        await offer.waitFor();
        await offer.locator("button").click();
        await visitor.waitForFunction(() => document.querySelector("meta[name=build]")?.content === "next" &&
                                             window.build === "next" && document.querySelector(".typed") !== null);
        assert.equal(await offer.isVisible(), false);
        assert.deepEqual(await pageErrors(), []);
    } finally {
        await copy.close();
    }
});

// A first visit downloads each file of the site once: the worker takes
// the files named after their contents from the browser's HTTP cache,
// where a host that knows them lets it keep them, and asks again only for
// the page itself.  WebKitGTK's worker fetches past the HTTP cache.
test(`${program}, a first visit downloads the site once`,
     { timeout, skip: (!served && "the single file has no worker") ||
                      (engine === "webkit" && "WebKitGTK's service worker fetches past the HTTP cache") }, async () => {
    const copy = await siteCopy(site, { immutable: true });
    try {
        await openWithWorker(copy.url);
        const sizes = await Promise.all(siteFiles.map(async (file) => (await stat(join(site, file))).size));
        const siteBytes = sizes.reduce((total, size) => total + size, 0);
        assert.ok(copy.served.bytes <= 1.1 * siteBytes,
                  `the first visit downloaded ${copy.served.bytes} bytes of a site of ${siteBytes}`);
        assert.deepEqual(await pageErrors(), []);
    } finally {
        await copy.close();
    }
});

// On a phone on slow 4G with a four times slower CPU, nothing moves while
// the page loads, the first terminal is on the first screen, and no pane
// promises to keep what is typed before it has a line to type in.  Only
// Chromium slows the network and the CPU, and reports layout shifts.
test(`${program}, the page loading on a slow phone`, { timeout, skip: engine !== "chromium" && "only Chromium emulates a slow phone" }, async () => {
    const context = await session.engine.playwright.newContext({ viewport: { width: 360, height: 740 }, isMobile: true,
                                                       hasTouch: true, serviceWorkers: "block" });
    try {
        const page = await context.newPage();
        const cdp = await context.newCDPSession(page);
        await cdp.send("Network.enable");
        await cdp.send("Network.emulateNetworkConditions", { offline: false, latency: 150,
                                                             downloadThroughput: 1.6e6 / 8, uploadThroughput: 750e3 / 8 });
        await cdp.send("Emulation.setCPUThrottlingRate", { rate: 4 });
        await page.addInitScript((promise) => {
            window.promisedWithoutLine = [];
            new MutationObserver(() => {
                for (const section of document.querySelectorAll("section[data-program]")) {
                    if (section.querySelector(".status-text")?.textContent === promise &&
                        section.querySelector(".typed") === null) {
                        window.promisedWithoutLine.push(section.dataset.program);
                    }
                }
            }).observe(document, { subtree: true, childList: true, characterData: true });
            window.layoutShift = 0;
            new PerformanceObserver((list) => {
                for (const entry of list.getEntries()) {
                    window.layoutShift += entry.hadRecentInput ? 0 : entry.value;
                }
            }).observe({ type: "layout-shift", buffered: true });
        }, texts[defaultLanguage].status.typeAhead);
        await page.goto(session.url);
        await page.waitForFunction((count) => document.querySelectorAll("section[data-state=waiting]").length === count,
                                   programs.length, { timeout: 60_000 });
        assert.equal(await page.evaluate(() => window.layoutShift), 0);
        assert.deepEqual(await page.evaluate(() => window.promisedWithoutLine), []);
        const first = await page.locator(".terminal").first().boundingBox();
        assert.ok(first.y + 40 <= 740, `the first terminal starts ${Math.round(first.y)} px down a 740 px screen`);
    } finally {
        await context.close();
    }
});

// Printed, in dark mode too, the page is a worksheet: each word of a
// pane's transcript, the whole of it and not only what its terminal
// shows, each of its picture's texts and each of its working's, open on
// paper whether it is on the screen or not, in ink on white; no button;
// and the pane on one page.  Only Chromium prints headless.
test(`${program}, the page printed`, { timeout, skip: engine !== "chromium" && "only Chromium prints headless" }, async () => {
    const pane = await open(1280, "", { colorScheme: "dark" });
    await readyToType(pane);
    // More lines than the terminal shows at once.
    const runs = program === "dizidarodaz" ? 3 : 7;
    await act(session.page, pane, [{ paste: pictureCases[program][0].keys.join("").repeat(runs) }], 1280);
    await session.page.waitForFunction(([name, count]) => {
        const section = document.querySelector(`section[data-program="${name}"]`);
        return section.dataset.state === "ended" &&
            (section.querySelector(".transcript").textContent.match(/^\$ /gm) ?? []).length === count - 1;
    }, [program, runs]);
    const shown = await pane.evaluate((section) => ({
        help: section.querySelector("[data-testid=help]").textContent,
        transcript: section.querySelector(".transcript").textContent,
        // A label on two lines is two texts.
        labels: Array.from(section.querySelectorAll("[data-testid=picture] text"))
            .filter((text) => text.checkVisibility({ visibilityProperty: true }) && text.textContent.trim() !== "")
            .flatMap((text) => (text.children.length === 0 ? [text.textContent]
                : Array.from(text.children, (line) => line.textContent))),
        next: null,
    }));
    // The working's steps as the eye reads them, open or not.
    shown.working = await pane.locator("[data-testid=working] .steps").evaluate(seenWords);
    shown.next = await pane.evaluate((section) => section.nextElementSibling?.querySelector("h2")?.textContent ?? null);
    const folder = await mkdtemp(join(tmpdir(), "printout-"));
    try {
        await session.engine.pdf(join(folder, "page.pdf"));
        const words = printedWords(join(folder, "page.pdf"));
        const pages = renderedPages(join(folder, "page.pdf"), folder);
        const problems = [];
        const t = texts[defaultLanguage];
        // The pane's words, from its heading to the next pane's: its
        // transcript's in order, its picture's in any.
        const split = (text) => text.split(/\s+/).filter((word) => word !== "");
        const heading = (name) => words.findIndex((word, i) => word.text === name && words[i + 1] !== undefined &&
                                                  (name !== program || words[i + 1].text === split(shown.help)[0]));
        const start = heading(program);
        const end = shown.next === null ? words.length : heading(shown.next);
        const pane = words.slice(start, end < start ? words.length : end);
        const found = [];
        let at = 0;
        for (const word of split(shown.transcript)) {
            const printed = findPrinted(pane, word, at);
            if (printed === null) {
                problems.push(`the transcript's "${word}" is not printed where it should be`);
            } else {
                at = pane.indexOf(printed.at(-1)) + 1;
                found.push(...printed);
            }
        }
        // The picture's words from the transcript's first on (the two stand
        // side by side) to the working's, which follow its summary.
        const first = found.length === 0 ? 0 : pane.indexOf(found[0]);
        const summary = pane.findIndex((word, i) => i >= at && word.text === t.working.summary);
        // (A text that the picture shows twice, a tick's value on both
        // axes, is looked for once; a lone letter, an axis's name, is not
        // looked for, since poppler does not always read one out of a
        // picture's text, though it is there.)
        const pictureWords = [...new Set(shown.labels.flatMap(split))].filter((word) => !/^\p{L}$/u.test(word));
        const regions = [["picture", pictureWords, pane.slice(first, summary < 0 ? pane.length : summary)],
                         ["working", shown.working, pane.slice(summary < 0 ? first : summary)]];
        let framed = 0;
        for (const [part, words, region] of regions) {
            for (const word of words) {
                // A label that stands by another may be read as one word with
                // it ("Ax").
                const unused = region.filter((candidate) => !found.includes(candidate));
                const beside = unused.find((candidate) => part === "picture" && candidate.text.includes(word));
                const printed = findPrinted(unused, word) ?? (beside === undefined ? null : [beside]);
                if (printed === null) {
                    problems.push(`the ${part}'s "${word}" is not printed`);
                } else {
                    found.push(...printed);
                }
            }
            framed = part === "picture" ? found.length : framed;
        }
        problems.push(...found.filter((word) => !inked(pages[word.page], word.box))
            .map((word) => `"${word.text}" is printed without ink`));
        // The terminal and the picture on one page; the working may go on
        // on the next.
        const onPages = new Set(found.slice(0, framed).map((word) => word.page));
        if (onPages.size > 1) {
            problems.push(`the terminal and the picture are printed on ${onPages.size} pages`);
        }
        for (const button of [t.stop, t.runAgain, t.copy, t.link, t.downloadPicture, t.otherLanguage.name]) {
            if (words.some((word) => word.text === split(button)[0])) {
                problems.push(`the button "${button}" is printed`);
            }
        }
        assert.deepEqual([...problems, ...await pageErrors()], []);
    } finally {
        await rm(folder, { recursive: true, force: true });
    }
});

// With JavaScript off, every button has its name and every program its
// description, beside the message that the page needs JavaScript.
test(`${program}, the page's words without JavaScript`, { timeout }, async () => {
    await open(1280, "", { javaScript: false });
    const { page } = session;
    const unnamed = await page.evaluate(() => Array.from(document.querySelectorAll("button, a"))
        .filter((node) => !node.hidden && node.textContent.trim() === "").map((node) => node.className));
    assert.deepEqual(unnamed, []);
    const helps = await page.locator("[data-testid=help]").allTextContents();
    assert.equal(helps.length, programs.length);
    assert.ok(helps.every((help) => help.length > 40), helps.join(" | "));
    assert.match(await page.locator("[data-testid=intro]").textContent(), /Enter/);
});

// The single file has no address to share: Link says so, and types
// nothing again.
test(`${program}, Link on the single file`, { timeout, skip: served && "the site has an address" }, async () => {
    const pane = await showResult(1280, pictureCases[program][0].keys);
    await pane.locator("[data-testid=link]").click();
    assert.match(await pane.locator("[data-testid=status]").textContent(), /nemá adresu ke sdílení/);
    assert.equal(await session.page.evaluate(() => window.location.hash), "");
    assert.deepEqual(await pageErrors(), []);
});
