// The page tests' tables, run: each case typed into the pane at a phone's
// and a desktop's width, each link, and each result's picture and working
// at three widths, in both colour schemes and both languages.
import assert from "node:assert/strict";
import { test } from "node:test";
import { join } from "node:path";
import { accessibilityProblems, act, downloaded, open, openWorking, pageErrors, paneState, pictureLayout, readyToType,
         session, settled, showResult } from "./browser.mjs";
import { loadProgram } from "../../page/programs.js";
import { readResult } from "../../page/results.js";
import { brokenLinks, cases, links, pictureCases, screens, widths, workingCases } from "./cases.mjs";
import { checkLayout, checkOutcome } from "./checks.mjs";
import { expected, firstPrompt } from "./native.mjs";
import { engine, program, screenshots } from "./setup.mjs";

const timeout = 60_000;
const programModule = await loadProgram(program);

for (const width of widths) {
    for (const testCase of cases[program]) {
        const skip = testCase.engines !== undefined && !testCase.engines.includes(engine) &&
            `only ${testCase.engines.join(" and ")} can do this`;
        test(`${program}, ${testCase.name}, ${width} px`, { timeout, skip }, async () => {
            const pane = await open(width);
            await readyToType(pane);
            await act(session.page, pane, testCase.page, width);
            const { shown, last, waiting } = expected(testCase);
            const state = await settled(pane, shown, waiting);
            const problems = [...checkOutcome(state, shown, last, waiting, width), ...await pageErrors()];
            if (testCase.screenshot && width === Math.max(...widths)) {
                await pane.screenshot({ path: join(screenshots, `${program}.png`) });
            }
            assert.deepEqual(problems, []);
        });
    }
    for (const link of links[program]) {
        for (const how of ["opened", "followed within the page"]) {
            test(`${program}, the link #${program}=${link.hash} ${how}, ${width} px`, { timeout }, async () => {
                const hash = `#${program}=${link.hash}`;
                let pane;
                if (how === "opened") {
                    pane = await open(width, hash);
                } else {
                    pane = await open(width);
                    await pane.and(session.page.locator("[data-state=waiting]")).waitFor();
                    await session.page.evaluate((address) => { window.location.hash = address; }, hash);
                }
                const { shown, last, waiting } = expected(link);
                const state = await settled(pane, shown, waiting);
                const problems = [...checkOutcome(state, shown, last, waiting, width), ...await pageErrors()];
                // The pane that the link types into is brought to the top of
                // the screen, or as near as the page scrolls, where no result
                // scrolls its picture into view.
                const place = await pane.evaluate((section) => ({
                    top: section.getBoundingClientRect().top,
                    atEnd: window.scrollY + window.innerHeight >= document.documentElement.scrollHeight - 1,
                }));
                if (waiting && !(Math.abs(place.top) <= 1 || (place.top > 0 && place.atEnd))) {
                    problems.push(`the pane stands ${Math.round(place.top)} px from the top of the screen`);
                }
                if (!waiting) {
                    const shownLink = pane.locator("[data-testid=link]");
                    const href = await shownLink.getAttribute("href");
                    if (href !== `#${program}=${link.link ?? link.hash}` || !await shownLink.isVisible()) {
                        problems.push(`the pane links to ${href}${await shownLink.isVisible() ? "" : ", unseen"}`);
                    }
                }
                assert.deepEqual(problems, []);
            });
        }
    }
}

// A link that the page cannot follow says why under the introduction, in
// the page's language, and leaves the pane waiting for its input; a link
// that it can follow after it takes the words away.
for (const language of ["cs", "en"]) {
    test(`${program}, links that cannot be followed, ${language}`, { timeout }, async () => {
        const problems = [];
        for (const broken of brokenLinks(program)) {
            const pane = await open(1280, broken.hash, { language });
            await pane.and(session.page.locator("[data-state=waiting]")).waitFor();
            const said = await session.page.locator("[data-testid=link-problem]").textContent();
            if (!broken[language].test(said) || (language === "en" && /[ěščřžýáíéůú„]/i.test(said))) {
                problems.push(`${broken.hash}: "${said}"`);
            }
            const state = await paneState(pane);
            if (state.transcript !== firstPrompt()) {
                problems.push(`${broken.hash}: the terminal holds ${JSON.stringify(state.transcript)}`);
            }
        }
        const [link] = links[program];
        await session.page.evaluate((address) => { window.location.hash = address; }, `#${program}=${link.hash}`);
        const pane = session.page.locator(`section[data-program="${program}"]`);
        const { shown, last, waiting } = expected(link);
        problems.push(...checkOutcome(await settled(pane, shown, waiting), shown, last, waiting, 1280));
        const left = await session.page.locator("[data-testid=link-problem]").textContent();
        if (left !== "") {
            problems.push(`after a link that was followed: "${left}"`);
        }
        assert.deepEqual([...problems, ...await pageErrors()], []);
    });
}

// The notes in the page's language: the English page's have no Czech
// letters, and say what they explain in English.
const english = { "-0.000": /means zero/, nan: /not a number/, "-0.00124": /negative angle/ };

// The colour scheme outermost: an engine that takes it as the browser starts
// starts once for each.
for (const colorScheme of ["light", "dark"]) {
    for (const [screen, language] of screens.flatMap((s) => [[s, "cs"], [s, "en"]])) {
        for (const result of pictureCases[program]) {
            test(`${program}, the picture of ${result.name}, ${screen.width} px, ${colorScheme}, ${language}`,
                 { timeout }, async () => {
                const pane = await showResult(screen.width, result.keys, { height: screen.height, colorScheme, language });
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
                if (language === "en" && result.note !== undefined &&
                    (/[ěščřžýáíéůú]/i.test(notes) || !english[result.note].test(notes))) {
                    problems.push(`the English notes say "${notes}"`);
                }
                problems.push(...await accessibilityProblems());
                const slug = result.name.replace(/\W+/g, "-");
                await session.page.screenshot({
                    path: join(screenshots, `${program}-${slug}-${screen.width}-${colorScheme}-${language}.png`),
                });
                // The file holds the points that the page shows (which
                // checkOutcome has held against the printed numbers), in its
                // own styles.
                const { saved, problems: fileProblems } = await downloaded(pane);
                const shownPoints = state.centres.map((c) => `${c.label} [${c.printedX}, ${c.printedY}]`);
                if (saved === null || JSON.stringify(saved) !== JSON.stringify(shownPoints)) {
                    problems.push(`the downloaded picture holds ${saved}, where the page shows ${shownPoints}`);
                }
                problems.push(...fileProblems);
                // The announcement is the result, in a live region.
                const announced = await pane.locator("[data-testid=announcement]");
                const lastLine = expectedRun.last.shown.split("\n").filter((line) => line !== "").at(-1);
                if (!(await announced.textContent()).includes(lastLine) ||
                    await announced.getAttribute("aria-live") !== "polite") {
                    problems.push(`the announcement is "${await announced.textContent()}"`);
                }
                assert.deepEqual([...problems, ...await pageErrors()], []);
            });
        }
    }
}

// The working under each result of its table, in both languages, at three
// widths, light and dark: it shows the printed digits of the native
// program's run, nothing of it is cut off or scrolls sideways, the English
// one says nothing in Czech, and axe-core finds no violation with it open.
for (const colorScheme of ["light", "dark"]) {
    for (const [screen, language] of screens.flatMap((s) => [[s, "cs"], [s, "en"]])) {
        test(`${program}, the working of each input, ${screen.width} px, ${colorScheme}, ${language}`,
             { timeout: 3 * timeout }, async () => {
            const pane = await open(screen.width, "", { height: screen.height, colorScheme, language });
            await readyToType(pane);
            const problems = [];
            for (const [run, keys] of workingCases[program].entries()) {
                // This run's end: after a run's, the next starts as the keys
                // are sent, with a line `$ NAME` of its own.  (The working's
                // summary may have the focus: back to the terminal.)
                await pane.locator("[data-testid=terminal]").click();
                await act(session.page, pane, [keys], screen.width);
                await session.page.waitForFunction(([name, runs]) => {
                    const section = document.querySelector(`section[data-program="${name}"]`);
                    return section.dataset.state === "ended" &&
                        (section.querySelector(".transcript").textContent.match(/^\$ /gm) ?? []).length === runs;
                }, [program, run]);
                const working = await openWorking(pane);
                const { last } = expected({ runs: [{ keys: [keys] }] });
                const result = readResult(programModule, last.shown, last.typed);
                const printed = result.vertices === undefined
                    ? [result.modulus.text, ...(result.angle === undefined ? [] : [result.angle.text])]
                    : result.vertices.slice(1).map((v) => `[${v.x.text}, ${v.y.text}]`);
                const shown = await working.evaluate((details) => {
                    const box = details.getBoundingClientRect();
                    const steps = details.querySelector(".steps");
                    // What shows: not what is left to screen readers alone,
                    // clipped away.
                    const shows = (part) => {
                        for (let node = part; node !== details; node = node.parentElement) {
                            if (getComputedStyle(node).clipPath !== "none") {
                                return false;
                            }
                        }
                        return true;
                    };
                    const cut = [...steps.querySelectorAll("*")]
                        .filter((part) => shows(part) && part.getBoundingClientRect().right > box.right + 0.5);
                    // The text that the eye reads: the symbols, not what a
                    // screen reader says for them.
                    const copy = steps.cloneNode(true);
                    copy.querySelectorAll(".said").forEach((said) => said.remove());
                    return { text: copy.textContent, cut: cut.length, pageWidth: document.documentElement.scrollWidth };
                });
                const input = keys.trim().replace(/\n/g, " ");
                problems.push(...printed.filter((digits) => !shown.text.includes(digits))
                    .map((digits) => `${input}: the working does not show ${digits}`));
                if (shown.cut > 0 || shown.pageWidth > screen.width) {
                    problems.push(`${input}: ${shown.cut} parts of the working are cut off, the page is ${shown.pageWidth} px wide`);
                }
                if (language === "en" && /[ěščřžýáíéůúň]/i.test(shown.text)) {
                    problems.push(`${input}: the English working says "${shown.text}"`);
                }
            }
            problems.push(...await accessibilityProblems());
            assert.deepEqual([...problems, ...await pageErrors()], []);
        });
    }
}

// On a short phone screen the picture scrolls into view after the result
// only as far as the terminal's last lines stay in sight.
test(`${program}, the picture after a result on a short screen`, { timeout }, async () => {
    const pane = await showResult(360, pictureCases[program][0].keys, { height: 480 });
    const { terminal, viewport } = await pictureLayout(pane);
    const line = await pane.locator("[data-testid=terminal]").evaluate((node) => parseFloat(getComputedStyle(node).lineHeight));
    assert.ok(terminal.bottom >= 2 * line - 1 && terminal.bottom <= viewport.height,
              `the terminal ends at ${terminal.bottom} px of ${viewport.height}`);
    const state = await paneState(pane);
    assert.deepEqual(await pageErrors(), []);
    assert.ok(state.picture !== null);
});
