// The terminal's runs as a learner works through exercises: a link that
// arrives mid-dialogue, Link copying the run's address, the next input on
// a line of its own after a result, Ctrl-C after the end, and the cursor
// on an empty line.
import assert from "node:assert/strict";
import { test } from "node:test";
import { act, open, pageErrors, readyToType, session, settled } from "./browser.mjs";
import { cases, enter } from "./cases.mjs";
import { expected, nativeAtTerminal } from "./native.mjs";
import { contrast } from "./checks.mjs";
import { engine, program, served } from "./setup.mjs";

const timeout = 60_000;
// The transcript, without the line being typed.
const transcript = (pane) => pane.locator(".transcript").evaluate((node) => {
    const copy = node.cloneNode(true);
    copy.querySelector(".typed")?.remove();
    return copy.textContent;
});

// A link that arrives while a dialogue is under way starts a new run with
// its input, after ^C, and leaves the run before as it was.
test(`${program}, a link mid-dialogue`, { timeout }, async () => {
    const pane = await open(1280);
    await readyToType(pane);
    const first = cases[program][0];
    const [firstKeys] = first.runs[0].keys;
    // dizidarodaz has had its first pair; the others, a number not sent.
    const unsent = program === "dizidarodaz" ? "" : "9";
    await act(session.page, pane, [program === "dizidarodaz" ? firstKeys : unsent], 1280);
    const before = await transcript(pane);
    const link = { dizidarodaz: ["1,1,2,2", "1 1 2 2\n"], cmodulus: ["3,4", "3 4\n"], trigform: ["-3,4", "-3 4\n"] };
    const [hash, keys] = link[program];
    await session.page.evaluate((address) => { window.location.hash = address; }, `#${program}=${hash}`);
    const run = nativeAtTerminal([keys]);
    const shown = `${before}${unsent}^C\n$ ${program}\n${run.shown}`;
    const state = await settled(pane, shown, false);
    assert.equal(state.transcript, shown);
    assert.equal(state.status, String(run.status));
    assert.deepEqual(await pageErrors(), []);
});

// A paste of many exercises runs them one after another, and Ctrl-C, or
// Stop, ends the run under way, or the one about to start, with status
// 130; nothing of the paste runs after it, and the next line runs on its
// own.
for (const how of ["Ctrl-C", "Stop"]) {
    test(`${program}, ${how} during a paste of 5000 exercises`, { timeout }, async () => {
        const pane = await open(1280);
        await readyToType(pane);
        const [exercise] = cases[program];
        const keys = exercise.runs.map((run) => run.keys.join("")).join("");
        await act(session.page, pane, [{ paste: keys.repeat(5000) }], 1280);
        await session.page.waitForFunction((name) => (document.querySelector(`section[data-program="${name}"] .transcript`)
            .textContent.match(/\n\$ /g) ?? []).length >= 20, program);
        await act(session.page, pane, [how === "Stop" ? { click: "stop" } : { press: "Control+KeyC" }], 1280);
        await pane.and(session.page.locator("[data-exit-status='130']")).waitFor();
        const stopped = await transcript(pane);
        assert.ok(stopped.endsWith("^C\n") && stopped.split("^C").length === 2,
                  JSON.stringify(stopped.split("^C").map((part) => part.slice(-80))));
        await act(session.page, pane, [enter, { state: "waiting" }, ...exercise.page], 1280);
        const shown = `${stopped}\n$ ${program}\n${nativeAtTerminal(exercise.runs[0].keys).shown}`;
        const state = await settled(pane, shown, false);
        assert.equal(state.transcript.slice(stopped.length), shown.slice(stopped.length));
        assert.equal(state.status, "0");
        assert.deepEqual(await pageErrors(), []);
    });
}

// Link copies the run's address and says so.
test(`${program}, Link copies the run's address`, { timeout, skip: !served && "the single file has none" }, async () => {
    const pane = await open(1280);
    await readyToType(pane);
    const [first] = cases[program];
    await act(session.page, pane, first.page, 1280);
    await pane.and(session.page.locator("[data-state=ended]")).waitFor();
    const href = await pane.locator("[data-testid=link]").getAttribute("href");
    const status = pane.locator("[data-testid=status]");
    const before = await status.textContent();
    await pane.locator("[data-testid=link]").click();
    await session.page.waitForFunction((name) => document.querySelector(`section[data-program="${name}"] .status-text`)
        .textContent.includes("Odkaz je zkopírovaný."), program);
    assert.equal(await status.textContent(), `${before} Odkaz je zkopírovaný.`);
    assert.equal(await pane.locator("[data-testid=announcement]").textContent(), "Odkaz je zkopírovaný.");
    assert.equal(await session.page.evaluate(() => navigator.clipboard.readText()), new URL(href, session.url).href);
    assert.equal(await session.page.evaluate(() => window.location.hash), "");
    assert.deepEqual(await pageErrors(), []);
});

// The box on the screen of the character at `index` of the transcript's
// text, the line being typed left out.
const characterBox = (pane, index) => pane.evaluate((section, at) => {
    const texts = document.createTreeWalker(section.querySelector(".transcript"), NodeFilter.SHOW_TEXT);
    let before = 0;
    for (let node = texts.nextNode(); node !== null; node = texts.nextNode()) {
        if (node.parentNode.closest(".typed") === null) {
            if (at < before + node.data.length) {
                const range = document.createRange();
                range.setStart(node, at - before);
                range.setEnd(node, at - before + 1);
                const r = range.getBoundingClientRect();
                return { top: r.top, bottom: r.bottom };
            }
            before += node.data.length;
        }
    }
    return null;
}, index);

// After a result that ends without a line end, what is typed next stands
// on a line of its own, before Enter and after it, while the transcript's
// text stays as the program wrote it; Ctrl-C then does nothing to the
// result.
test(`${program}, the next input after a result`, { timeout }, async () => {
    const pane = await open(1280);
    await readyToType(pane);
    const first = cases[program][0];
    await act(session.page, pane, first.page, 1280);
    const { shown } = expected(first);
    await settled(pane, shown, false);
    await act(session.page, pane, ["1 1"], 1280);
    const [resultBottom, lineTop] = await pane.evaluate((section) => {
        const text = section.querySelector(".transcript").firstChild;
        const range = document.createRange();
        range.setStart(text, Math.max(0, text.data.length - 1));
        range.setEnd(text, text.data.length);
        return [range.getBoundingClientRect().bottom, section.querySelector(".typed").getBoundingClientRect().top];
    });
    if (!shown.endsWith("\n")) {
        assert.ok(lineTop >= resultBottom - 1, `the line starts at ${lineTop} px, the result ends at ${resultBottom} px`);
    }
    await session.page.keyboard.press("Control+KeyC");
    assert.equal(await transcript(pane), shown);
    // Sent, the line's echo stays on a line of its own.
    await act(session.page, pane, ["1 1\n", { state: program === "dizidarodaz" ? "waiting" : "ended" }], 1280);
    assert.ok((await transcript(pane)).startsWith(`${shown}1 1\n`));
    const [result, echo] = [await characterBox(pane, shown.length - 1), await characterBox(pane, shown.length)];
    if (!shown.endsWith("\n")) {
        assert.ok(echo.top >= result.bottom - 1, `the echo starts at ${echo.top} px, the result ends at ${result.bottom} px`);
    }
    assert.deepEqual(await pageErrors(), []);
});

// A line longer than the terminal wraps inside it, as at a terminal, its
// start in view, and the cursor stands at the insertion point wherever it
// is moved.
for (const width of [360, 1280]) {
    test(`${program}, a long line at ${width} px`, { timeout }, async () => {
        const pane = await open(width);
        await readyToType(pane);
        await session.page.keyboard.type("12345678 ".repeat(20));
        const check = () => pane.evaluate((section) => {
            // The terminal's box, and a blank's width, which a wrapped line's
            // last blank may hang into, unseen.
            const terminal = section.querySelector(".terminal").getBoundingClientRect();
            const blank = section.querySelector(".caret").getBoundingClientRect().width;
            const typed = section.querySelector(".typed");
            const rows = Array.from(typed.getClientRects());
            const selection = window.getSelection();
            const range = document.createRange();
            range.setStart(selection.focusNode, selection.focusOffset);
            const at = range.getClientRects()[0] ?? typed.getBoundingClientRect();
            const caret = section.querySelector(".caret").getBoundingClientRect();
            return { rows: rows.length, outside: rows.filter((r) => r.left < terminal.left - 0.5 || r.right > terminal.right + blank).length,
                     off: Math.hypot(caret.left - at.left, caret.top - at.top) };
        });
        const atEnd = await check();
        assert.ok(atEnd.rows > 1, "the line does not wrap");
        assert.equal(atEnd.outside, 0);
        assert.ok(atEnd.off < 2, `the cursor is ${atEnd.off.toFixed(1)} px from the insertion point`);
        for (let i = 0; i < 40; i += 1) {
            await session.page.keyboard.press("ArrowLeft");
        }
        const moved = await check();
        assert.ok(moved.off < 2, `after moving left, the cursor is ${moved.off.toFixed(1)} px from the insertion point`);
        await session.page.keyboard.press("Home");
        assert.ok((await check()).off < 2, "after Home, the cursor is away from the insertion point");
        assert.deepEqual(await pageErrors(), []);
    });
}

// On an empty line, at the prompt and after a result, the cursor stands
// where the next character will: over none of the transcript's text, and
// no higher than its last line.
test(`${program}, the cursor on an empty line`, { timeout }, async () => {
    const pane = await open(1280);
    await readyToType(pane);
    const place = () => pane.evaluate((section) => {
        const caret = section.querySelector(".caret").getBoundingClientRect();
        const text = section.querySelector(".transcript").firstChild;
        const range = document.createRange();
        const covered = [];
        for (let i = 0; i < text.data.length; i += 1) {
            range.setStart(text, i);
            range.setEnd(text, i + 1);
            for (const r of range.getClientRects()) {
                if (r.width > 0 && caret.left < r.right - 0.5 && r.left + 0.5 < caret.right &&
                    caret.top < r.bottom - 0.5 && r.top + 0.5 < caret.bottom) {
                    covered.push(text.data[i]);
                }
            }
        }
        range.setStart(text, Math.max(0, text.data.trimEnd().length - 1));
        range.setEnd(text, text.data.trimEnd().length);
        return { covered: covered.join(""), caretTop: caret.top, lastLineTop: range.getBoundingClientRect().top };
    });
    const problems = [];
    const look = async (when) => {
        const { covered, caretTop, lastLineTop } = await place();
        if (covered !== "" || caretTop < lastLineTop - 0.5) {
            problems.push(`${when}, the cursor stands over "${covered}", ${(lastLineTop - caretTop).toFixed(1)} px above the last line`);
        }
    };
    await look("at the prompt");
    const [first] = cases[program];
    await act(session.page, pane, first.page, 1280);
    await settled(pane, expected(first).shown, false);
    await look("after the result");
    assert.deepEqual([...problems, ...await pageErrors()], []);
});

// In forced colours (Windows' high contrast) the terminal keeps a border
// that shows against its background, and the cursor the text's colour.
test(`${program}, the terminal in forced colours`, { timeout, skip: engine === "webkit" && "WebKitGTK has no forced colours" },
     async () => {
    const pane = await open(1280, "", { forcedColors: "active" });
    const look = () => pane.evaluate((section) => {
        const terminal = getComputedStyle(section.querySelector(".terminal"));
        const caret = section.querySelector(".caret");
        return { forced: matchMedia("(forced-colors: active)").matches, border: parseFloat(terminal.borderTopWidth),
                 borderColour: terminal.borderTopColor, background: terminal.backgroundColor,
                 caret: caret.checkVisibility() ? getComputedStyle(caret).backgroundColor : null };
    });
    await pane.and(session.page.locator("[data-state=waiting]")).waitFor();
    const away = await look();
    assert.ok(away.forced, "the colours are not forced");
    assert.ok(away.border >= 1 && contrast(away.borderColour, away.background) >= 3,
              `the border is ${away.border} px of ${away.borderColour} on ${away.background}`);
    await readyToType(pane);
    const typing = await look();
    assert.ok(typing.caret !== null && contrast(typing.caret, typing.background) >= 3,
              `the cursor is ${typing.caret} on ${typing.background}`);
    assert.deepEqual(await pageErrors(), []);
});

// Leaving the page asks first where it would lose work: a line being
// typed, a dialogue under way, a result not copied; and only there.
test(`${program}, leaving the page asks first where work would be lost`, { timeout }, async () => {
    const pane = await open(1280);
    await readyToType(pane);
    // Whether the page asks, as the browser asks it before it leaves.
    const asks = () => session.page.evaluate(() => {
        const leaving = new Event("beforeunload", { cancelable: true });
        window.dispatchEvent(leaving);
        return leaving.defaultPrevented;
    });
    const asked = [];
    const look = async (when) => asked.push(`${when}: ${await asks()}`);
    await look("at the prompt");
    await act(session.page, pane, ["3"], 1280);
    await look("a number typed");
    await act(session.page, pane, [program === "dizidarodaz" ? " 4\n" : "\n"], 1280);
    await look("a line sent, the dialogue under way");
    await act(session.page, pane, [program === "dizidarodaz" ? "1 1\n" : "4\n", { state: "ended" }], 1280);
    await look("a result");
    await pane.locator("[data-testid=copy]").click();
    await look("the result copied");
    assert.deepEqual(asked, ["at the prompt: false", "a number typed: true", "a line sent, the dialogue under way: true",
                             "a result: true", "the result copied: false"]);
    assert.deepEqual(await pageErrors(), []);
    // And the browser asks, where its driver tells.
    await pane.locator("[data-testid=terminal]").click();
    await act(session.page, pane, ["5"], 1280);
    assert.equal(await asks(), true);
    const before = session.leavingAsked;
    await session.page.goto("about:blank");
    if (session.reportsLeaving) {
        assert.equal(session.leavingAsked, before + 1, "the browser did not ask before it left the page");
    }
});
