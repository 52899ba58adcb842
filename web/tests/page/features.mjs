// The page's features, one test each: the language switch, a
// point's coordinates, the cursor, the clipboard, what is typed while the
// program loads, the download, two panes, the keyboard alone, a browser
// without WebAssembly or JavaScript, offline use, a stored language of
// another page, and the status after an error.
import assert from "node:assert/strict";
import { mkdtemp, rm, writeFile } from "node:fs/promises";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { test } from "node:test";
import { pathToFileURL } from "node:url";
import { texts, defaultLanguage } from "../../page/texts.js";
import { act, downloaded, open, openWithWorker, openWorking, pageErrors, readyToType, seenWords, session, settled,
         showResult } from "./browser.mjs";
import { findPrinted, inked, printedWords, renderedPages } from "./printout.mjs";
import { cases, pictureCases } from "./cases.mjs";
import { checkOutcome } from "./checks.mjs";
import { expected, nativeTypedAhead } from "./native.mjs";
import { fileCopy, siteCopy } from "./site-copy.mjs";
import { program, served, singleFile, site, siteFile, siteFiles } from "./setup.mjs";

const timeout = 60_000;

// The language switch: the page's words, the statuses, the picture and the
// notes and the working under a result in English, remembered after a
// reload, and back in Czech; the programs' output as it was.
const czechLetters = /[ěščřžýáíéůúň]/i;
test(`${program}, the language switch`, { timeout }, async () => {
    const noted = pictureCases[program].find(({ note }) => note !== undefined);
    const pane = await showResult(1280, (noted ?? pictureCases[program][0]).keys);
    await openWorking(pane);
    const transcript = await pane.locator(".transcript").textContent();
    const words = async () => ({
        lang: await session.page.locator("html").getAttribute("lang"),
        help: await pane.locator("[data-testid=help]").textContent(),
        status: await pane.locator("[data-testid=status]").textContent(),
        title: await pane.locator("[data-testid=picture] title").textContent(),
        notes: await pane.locator("[data-testid=notes]").textContent(),
        working: (await pane.locator("[data-testid=working][data-ready] .steps").evaluate(seenWords)).join(" "),
        transcript: await pane.locator(".transcript").textContent(),
    });
    const languageButton = session.page.locator("[data-testid=language]");
    const inCzech = await words();
    assert.equal(inCzech.lang, "cs");
    assert.match(inCzech.help, /[Vv]ýzva/);
    assert.ok(inCzech.status.startsWith("Skončil."), inCzech.status);
    assert.equal(await pane.locator("[data-testid=status]").getAttribute("title"), "návratový kód 0");
    // The button names the other language in that language.
    assert.equal(await languageButton.textContent(), "English");
    assert.equal(await languageButton.getAttribute("lang"), "en");
    await languageButton.click();
    const inEnglish = await words();
    assert.equal(inEnglish.lang, "en");
    assert.match(inEnglish.help, /prompt/);
    assert.ok(inEnglish.status.startsWith("Finished."), inEnglish.status);
    assert.equal(await pane.locator("[data-testid=status]").getAttribute("title"), "exit status 0");
    assert.equal(await languageButton.textContent(), "Čeština");
    assert.equal(await languageButton.getAttribute("lang"), "cs");
    assert.notEqual(inEnglish.title, inCzech.title);
    if (noted !== undefined) {
        assert.match(inCzech.notes, czechLetters);
        assert.ok(inEnglish.notes !== "" && !czechLetters.test(inEnglish.notes), inEnglish.notes);
    }
    assert.match(inCzech.working, czechLetters);
    assert.ok(inEnglish.working !== "" && !czechLetters.test(inEnglish.working), inEnglish.working);
    assert.equal(inEnglish.transcript, transcript);
    await session.page.reload();
    await pane.and(session.page.locator("[data-state=waiting]")).waitFor();
    assert.equal(await session.page.locator("html").getAttribute("lang"), "en");
    assert.equal(await pane.locator("[data-testid=status]").textContent(), "Running: type the numbers, then Enter.");
    await session.page.locator("[data-testid=language]").click();
    assert.equal(await session.page.locator("html").getAttribute("lang"), "cs");
    await session.page.reload();
    assert.equal(await session.page.locator("html").getAttribute("lang"), "cs");
    assert.deepEqual(await pageErrors(), []);
});

// A point shows its coordinates, as printed, when it is focused or hovered,
// and only then, clear of every other label and point that shows (its own
// label aside, which they repeat); its accessible name says them too.
test(`${program}, a point's coordinates on focus and hover`, { timeout }, async () => {
    const pane = await showResult(1280, pictureCases[program][0].keys);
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
    await session.page.mouse.move(0, 0);
    const covered = [];
    for (let i = 0; i < printed.length; i += 1) {
        covered.push(...await points.evaluateAll((nodes, at) => {
            nodes[at].focus();
            // Its geometry on the screen, without the stroke, which
            // Firefox's client boxes take in (the dots' touch area).
            const box = (node) => {
                const b = node.getBBox();
                const [from, to] = [new DOMPoint(b.x, b.y), new DOMPoint(b.x + b.width, b.y + b.height)]
                    .map((p) => p.matrixTransform(node.getScreenCTM()));
                return { left: from.x, right: to.x, top: from.y, bottom: to.y };
            };
            const overlap = (a, b) => a.left + 0.5 < b.right && b.left + 0.5 < a.right && a.top + 0.5 < b.bottom &&
                b.top + 0.5 < a.bottom;
            const readout = box(nodes[at].querySelector(".coordinates"));
            const svg = nodes[at].ownerSVGElement;
            const others = [...svg.querySelectorAll("text")].filter((text) => text.checkVisibility({ visibilityProperty: true }) &&
                text.textContent.trim() !== "" && text.parentNode !== nodes[at]);
            const dots = [...svg.querySelectorAll(".dot")];
            return [...others.filter((text) => overlap(readout, box(text))).map((text) => `"${text.textContent}"`),
                    ...dots.filter((dot) => overlap(readout, box(dot))).map((dot) => `the point ${dot.dataset.label}`)]
                .map((what) => `${nodes[at].getAttribute("aria-label")} over ${what}`);
        }, i));
    }
    assert.deepEqual(covered, []);
    assert.deepEqual(await pageErrors(), []);
});

// The cursor blinks, unless the visitor asks for less motion.
test(`${program}, the cursor and reduced motion`, { timeout }, async () => {
    const pane = await open(1280);
    await readyToType(pane);
    const animation = () => pane.locator(".caret").evaluate((node) => getComputedStyle(node).animationName);
    assert.equal(await animation(), "blink");
    const still = await open(1280, "", { reducedMotion: "reduce" });
    await readyToType(still);
    assert.equal(await still.locator(".caret").evaluate((node) => getComputedStyle(node).animationName), "none");
    assert.ok(await still.locator(".caret").isVisible());
});

test(`${program}, the clipboard`, { timeout }, async () => {
    const pane = await showResult(1280, cases[program][0].page);
    const { shown, last } = expected(cases[program][0]);
    await settled(pane, shown, false);
    // Ctrl-C with a selection copies it, and the program is not touched.
    await pane.locator(".transcript").evaluate((transcript) => {
        window.getSelection().selectAllChildren(transcript);
    });
    await session.page.keyboard.press("Control+KeyC");
    const copied = await session.page.evaluate(() => navigator.clipboard.readText());
    assert.equal(copied.trim(), shown.trim());
    assert.equal(await pane.getAttribute("data-exit-status"), String(last.status));
    // The button copies the whole transcript, and the status says so once,
    // after what it said before, however often it is pressed: each press
    // is waited for until the clipboard holds the transcript again, which
    // the page notes before it reads.
    const status = pane.locator("[data-testid=status]");
    const before = await status.textContent();
    const clipboard = () => session.page.evaluate(() => navigator.clipboard.readText());
    for (let presses = 0; presses < 3; presses += 1) {
        await session.page.evaluate(() => navigator.clipboard.writeText(""));
        await pane.locator("[data-testid=copy]").click();
        while (await clipboard() !== shown) {
            // The copy is on its way.
        }
    }
    assert.equal(await status.textContent(), `${before} ${texts[defaultLanguage].copied}`);
    // The notice is announced, in the page's words.
    const announcement = pane.locator("[data-testid=announcement]");
    assert.equal(await announcement.textContent(), texts[defaultLanguage].copied);
    assert.equal(await announcement.getAttribute("lang"), defaultLanguage);
    assert.deepEqual(await pageErrors(), []);
});

// With the working open, Copy copies it after the transcript, as plain
// text: the symbols, not what a screen reader says for them.
test(`${program}, Copy with the working open`, { timeout }, async () => {
    const pane = await showResult(1280, cases[program][0].page);
    const { shown } = expected(cases[program][0]);
    await settled(pane, shown, false);
    const working = await openWorking(pane);
    const firstStep = await working.evaluate((details) => {
        const step = details.querySelector(".steps > p").cloneNode(true);
        step.querySelectorAll(".said").forEach((said) => said.remove());
        return step.textContent;
    });
    await session.page.evaluate(() => navigator.clipboard.writeText(""));
    await pane.locator("[data-testid=copy]").click();
    const clipboard = () => session.page.evaluate(() => navigator.clipboard.readText());
    while (await clipboard() === "") {
        // The copy is on its way.
    }
    const copied = await clipboard();
    assert.ok(copied.startsWith(`${shown}\n\n${firstStep}\n`), copied);
    assert.doesNotMatch(copied, new RegExp(texts[defaultLanguage].math.root));
    assert.deepEqual(await pageErrors(), []);
});

// Where the browser copies nothing, neither with the clipboard nor with
// its copy command, Copy selects the transcript for the visitor to copy,
// and says so after the status.
test(`${program}, Copy where the browser copies nothing`, { timeout }, async () => {
    const pane = await showResult(1280, cases[program][0].page);
    const { shown } = expected(cases[program][0]);
    const status = pane.locator("[data-testid=status]");
    const before = await status.textContent();
    await session.page.evaluate(() => {
        Object.defineProperty(navigator, "clipboard", { value: undefined });
        document.execCommand = () => false;
    });
    await pane.locator("[data-testid=copy]").click();
    await session.page.waitForFunction(([name, text]) => document.querySelector(
        `section[data-program="${name}"] [data-testid=status]`).textContent.endsWith(text),
                                       [program, texts[defaultLanguage].selectedToCopy]);
    assert.equal(await status.textContent(), `${before} ${texts[defaultLanguage].selectedToCopy}`);
    assert.equal((await session.page.evaluate(() => window.getSelection().toString())).trim(), shown.trim());
    assert.deepEqual(await pageErrors(), []);
});

// What is typed while the program loads is kept, and the program reads it
// as typed ahead: its echo comes before the prompt.  (The single file
// holds its programs: there is no download to hold back.)
test(`${program}, typed while the program loads`, { timeout, skip: !served && "the single file has no download" }, async () => {
    const copy = await siteCopy(site, { hold: `/${siteFile("programs.wasm")}` });
    try {
        const pane = await open(1280, "", { address: copy.url });
        await pane.and(session.page.locator("[data-state=loading]")).waitFor();
        await pane.locator("[data-testid=terminal]").click();
        const input = cases[program][0].runs[0].keys.join("");
        await act(session.page, pane, [input], 1280);
        assert.equal(await pane.locator("[data-testid=status]").textContent(), texts[defaultLanguage].status.typeAhead);
        copy.release();
        const last = nativeTypedAhead(input);
        const shown = `${input}${last.shown}`;
        const state = await settled(pane, shown, false);
        assert.deepEqual([...checkOutcome(state, shown, last, false, 1280), ...await pageErrors()], []);
    } finally {
        copy.release();
        await copy.close();
    }
});

// Before the page's script has run there is no line to type in: the status
// promises nothing then.  A click on the terminal before it ran (here, a
// script of the page's copy that focuses the terminal once the page is
// parsed, before the page's script runs) brings the keys to the line once
// there is one.
test(`${program}, the terminal clicked before the page's script ran`, { timeout }, async () => {
    const edit = (page) => page.replace("<head>", `<head><script>
document.addEventListener("readystatechange", () => {
    if (document.readyState === "interactive") {
        const pane = document.querySelector('section[data-program="${program}"]');
        window.statusBeforeScript = pane.querySelector(".loading-words").textContent;
        pane.querySelector(".terminal").focus();
    }
});
</script>`);
    const copy = await (served ? siteCopy(site, { edit }) : fileCopy(singleFile, edit));
    try {
        const pane = await open(1280, "", { address: copy.url });
        assert.equal(await session.page.evaluate(() => window.statusBeforeScript), texts[defaultLanguage].status.loading);
        await pane.and(session.page.locator("[data-state=waiting]")).waitFor();
        await act(session.page, pane, cases[program][0].page, 1280);
        const { shown, last } = expected(cases[program][0]);
        const state = await settled(pane, shown, false);
        assert.deepEqual([...checkOutcome(state, shown, last, false, 1280), ...await pageErrors()], []);
    } finally {
        await copy.close();
    }
});

// The page's content security policy holds: neither a script put into
// the page nor markup made from text ever runs (Trusted Types refuse them
// at once where the engine has them, the policy's script-src where not),
// and each refusal is reported, which every other test fails on.
test(`${program}, what the page did not ship never runs`, { timeout }, async () => {
    const pane = await open(1280);
    await pane.and(session.page.locator("[data-state=waiting]")).waitFor();
    const refused = await session.page.evaluate(() => new Promise((resolve) => {
        const reports = [];
        addEventListener("securitypolicyviolation", (event) => {
            reports.push(event.violatedDirective);
            if (reports.length === 2) {
                resolve(reports);
            }
        });
        const script = document.createElement("script");
        try {
            script.textContent = "window.injected = true;";
            document.head.append(script);
        } catch {
            // Refused, and reported.
        }
        try {
            document.body.insertAdjacentHTML("beforeend", '<img src="x" onerror="window.injected = true">');
        } catch {
            // Refused, and reported.
        }
    }));
    assert.equal(await session.page.evaluate(() => typeof window.injected), "undefined");
    assert.equal(refused.length, 2);
    const errors = await pageErrors();
    assert.deepEqual(errors.filter((error) => !/policy|trusted/i.test(error)), []);
    errors.length = 0;
});

// "Download picture" saves the picture as an SVG named after the program
// and the integers that it read, which holds the page's points and its
// styles.
test(`${program}, the picture downloaded`, { timeout }, async () => {
    const pane = await showResult(1280, cases[program][0].page);
    const { name, saved, problems } = await downloaded(pane);
    const names = { dizidarodaz: "dizidarodaz-0,0,10,0.svg", cmodulus: "cmodulus-3,4.svg", trigform: "trigform--3,4.svg" };
    assert.equal(name, names[program]);
    const shown = await pane.locator("[data-label]").evaluateAll((dots) => dots.map((dot) =>
        `${dot.dataset.label} [${dot.dataset.x}, ${dot.dataset.y}]`));
    assert.deepEqual(saved, shown);
    assert.deepEqual([...problems, ...await pageErrors()], []);
});

// "Download the working" saves the working with the dialogue and the
// picture as one HTML file that needs nothing else: opened on its own, it
// shows them all, and printed (where the engine prints headless), each
// word of them is in ink.
test(`${program}, the working downloaded`, { timeout }, async () => {
    const pane = await showResult(1280, cases[program][0].page);
    const { shown } = expected(cases[program][0]);
    await settled(pane, shown, false);
    const working = await openWorking(pane);
    const steps = await working.locator(".steps").evaluate(seenWords);
    const { name, text } = await session.page.download(() => working.locator("[data-testid=download-working]").click());
    const names = { dizidarodaz: "dizidarodaz-0,0,10,0.html", cmodulus: "cmodulus-3,4.html", trigform: "trigform--3,4.html" };
    assert.equal(name, names[program]);
    assert.doesNotMatch(text, /\s(src|href)=|@import|url\((?!#)/);
    const folder = await mkdtemp(join(tmpdir(), "working-"));
    try {
        await writeFile(join(folder, name), text);
        await session.page.goto(pathToFileURL(join(folder, name)).href);
        const opened = await session.page.evaluate(`() => ({ transcript: document.querySelector("pre").textContent,
                                                              steps: (${seenWords})(document.querySelector(".steps")),
                                                              points: document.querySelectorAll("svg [data-label]").length })`);
        assert.equal(opened.transcript, shown);
        assert.deepEqual(opened.steps, steps);
        assert.ok(opened.points > 0);
        if (session.engine.pdf !== undefined) {
            await session.engine.pdf(join(folder, "working.pdf"));
            const words = printedWords(join(folder, "working.pdf"));
            const pages = renderedPages(join(folder, "working.pdf"), folder);
            const wanted = [...shown.split(/\s+/).filter((word) => word !== ""), ...steps];
            const missing = wanted.filter((word) => !findPrinted(words, word)?.every((printed) =>
                inked(pages[printed.page], printed.box)));
            assert.deepEqual(missing, []);
        }
    } finally {
        await rm(folder, { recursive: true, force: true });
    }
});

// Another pane that ran and ran again leaves this pane's picture whole.
test(`${program}, after another pane's Run again`, { timeout }, async () => {
    const otherName = program === "cmodulus" ? "trigform" : "cmodulus";
    await open(1280);
    const other = session.page.locator(`section[data-program="${otherName}"]`);
    await readyToType(other);
    await act(session.page, other, ["3 4\n", { state: "ended" }, { click: "run-again" }, { state: "waiting" }], 1280);
    const pane = session.page.locator(`section[data-program="${program}"]`);
    await readyToType(pane);
    await act(session.page, pane, cases[program][0].page, 1280);
    const { shown, last } = expected(cases[program][0]);
    const state = await settled(pane, shown, false);
    assert.deepEqual([...checkOutcome(state, shown, last, false, 1280), ...await pageErrors()], []);
});

// Keyboard only: Tab reaches the terminal, the program runs, and Tab and
// Enter on the button run it again.
test(`${program}, keyboard only`, { timeout }, async () => {
    const pane = await open(1280);
    await pane.and(session.page.locator("[data-state=waiting]")).waitFor();
    const inTerminal = () => pane.locator("[data-testid=terminal]").evaluate((host) => host.contains(document.activeElement));
    for (let tabs = 0; tabs < 20 && !(await inTerminal()); tabs += 1) {
        await session.page.keyboard.press("Tab");
    }
    assert.ok(await inTerminal(), "Tab never reaches the terminal");
    await act(session.page, pane, cases[program][0].page, 1280);
    await pane.and(session.page.locator("[data-state=ended]")).waitFor({ timeout: 5000 });
    await session.page.keyboard.press("Tab");
    const onButton = await pane.locator("[data-testid=run-again]").evaluate((button) => button === document.activeElement);
    assert.ok(onButton, "Tab from the terminal does not reach the button that runs the program again");
    await session.page.keyboard.press("Enter");
    await pane.and(session.page.locator("[data-state=waiting]")).waitFor({ timeout: 5000 });
});

// Where the page cannot run, each pane says what is missing in place of
// its status: WebAssembly, or JavaScript.
test(`${program}, a browser without WebAssembly`, { timeout }, async () => {
    const edit = (page) => page.replace("<head>", "<head><script>delete window.WebAssembly;</script>");
    const copy = await (served ? siteCopy(site, { edit }) : fileCopy(singleFile, edit));
    try {
        const pane = await open(1280, "", { address: copy.url });
        await pane.and(session.page.locator("[data-state=failed]")).waitFor();
        assert.equal(await pane.locator("[data-testid=status]").textContent(), texts[defaultLanguage].status.noWebAssembly);
        assert.deepEqual(await pageErrors(), []);
    } finally {
        await copy.close();
    }
});

test(`${program}, a browser with JavaScript off`, { timeout }, async () => {
    await open(1280, "", { javaScript: false });
    const status = session.page.locator(`section[data-program="${program}"] [data-testid=status]`);
    assert.match(await status.innerText(), /JavaScript/);
    assert.ok(await status.isVisible());
});

// Served, the page works offline after the first visit: reloaded with its
// server gone, it runs the program as before.
test(`${program}, offline after the first visit`, { timeout, skip: !served && "the single file needs no network" }, async () => {
    const copy = await siteCopy(site);
    try {
        await openWithWorker(copy.url);
        const visitor = session.page;
        await copy.close();
        await visitor.reload();
        const pane = visitor.locator(`section[data-program="${program}"]`);
        await readyToType(pane);
        const { keys } = pictureCases[program][0];
        await act(visitor, pane, keys, 1280);
        const { shown, last } = expected({ runs: [{ keys }] });
        const state = await settled(pane, shown, false);
        assert.deepEqual([...checkOutcome(state, shown, last, false, 1280), ...await pageErrors()], []);
        // What it ran on came from the worker's cache, programs and all:
        // every file of the site but the worker's own.
        const kept = await visitor.evaluate(async () => {
            const [name] = await caches.keys();
            return (await (await caches.open(name)).keys()).map((request) => new URL(request.url).pathname);
        });
        assert.deepEqual(siteFiles.filter((file) => file !== "service-worker.js" && !kept.includes(`/${file}`)), [],
                         kept.join(" "));
    } finally {
        await copy.close();
    }
});

// A stored language that the page has no words for is the default: the
// page works.
test(`${program}, a stored language of another page`, { timeout }, async () => {
    await open(1280);
    await session.page.evaluate(() => localStorage.setItem("language", "de-DE"));
    await session.page.reload();
    const pane = session.page.locator(`section[data-program="${program}"]`);
    await pane.and(session.page.locator("[data-state=waiting]")).waitFor();
    assert.equal(await session.page.locator("html").getAttribute("lang"), "cs");
    await session.page.evaluate(() => localStorage.removeItem("language"));
    assert.deepEqual(await pageErrors(), []);
});

// After an error the status says what the program said, in its words and
// once, without its name, in the learner's words, with the exit status in
// its title; the program's message is announced as it wrote it.
test(`${program}, the status after an error`, { timeout }, async () => {
    const pane = await showResult(1280, ["x\n"]);
    const [, message] = nativeTypedAhead("x\n").shown.match(new RegExp(`${program}: (.*)$`, "m"));
    assert.equal(await pane.locator("[data-testid=status]").textContent(),
                 `Skončil s chybou: ${message}. Enter nebo „Spustit znovu“ jej spustí znovu.`);
    assert.equal(await pane.locator("[data-testid=status]").getAttribute("title"), "návratový kód 1");
    assert.equal((await pane.locator("[data-testid=announcement]").textContent()).trim(), `${program}: ${message}`);
    assert.deepEqual(await pageErrors(), []);
});

// In English the program's message stays the program's, marked Czech
// within the status, so that a screen reader says it in Czech.
test(`${program}, the status after an error, in English`, { timeout }, async () => {
    const pane = await showResult(1280, ["x\n"], { language: "en" });
    const [, message] = nativeTypedAhead("x\n").shown.match(new RegExp(`${program}: (.*)$`, "m"));
    const status = pane.locator("[data-testid=status]");
    assert.equal(await status.textContent(), `Ended with an error: ${message}. Enter or “Run again” runs it again.`);
    assert.deepEqual(await status.evaluate((node) => Array.from(node.querySelectorAll("[lang]"),
                                                                  (part) => [part.lang, part.textContent])),
                     [["cs", message]]);
    assert.deepEqual(await pageErrors(), []);
});
