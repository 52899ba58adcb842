#!/usr/bin/env node
// The terminal's keys pressed for real, as a keyboard presses them, in a
// headed browser under an X server, with xdotool:
//
//   WEB_SITE=build/web/site xvfb-run -a node build/web/web/tests/page/real_keys_test.mjs ENGINE
//
// A driver's key events reach the page past the browser, which would
// have kept some of them for itself: Ctrl-W, which closes the tab in
// Chromium and Firefox, deletes a word in a page that binds it when the
// driver sends it.  So every key of the terminal's table (page/keys.js) is
// typed here through the X server, into the served site (WEB_SITE), in a
// headed browser of the engine (engines/), and must do in the page what
// the help says, with the tab still there.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { readFileSync } from "node:fs";
import { test, after } from "node:test";
import { setTimeout as sleep } from "node:timers/promises";
import { bindings, parseChord } from "../../page/keys.js";
import { serve } from "../../tools/serve.mjs";

const engines = readFileSync(new URL("../engines.txt", import.meta.url), "utf8").split("\n").filter((name) => name);
const engine = process.argv[2];
if (!engines.includes(engine) || process.env.DISPLAY === undefined || process.env.WEB_SITE === undefined) {
    console.error(`usage: WEB_SITE=SITE xvfb-run -a real_keys_test.mjs ${engines.join("|")}`);
    process.exit(2);
}

// A chord of keys.js as xdotool names it: "Ctrl+Backspace", ctrl+BackSpace.
const keysyms = { Ctrl: "ctrl", Alt: "alt", Shift: "shift", Meta: "super", Backspace: "BackSpace",
                  Enter: "Return", ArrowLeft: "Left", ArrowRight: "Right", ArrowUp: "Up", ArrowDown: "Down" };
const keysym = (chord) => {
    const { held, key } = parseChord(chord);
    return [...held, key].map((part) => keysyms[part] ?? (part.length === 1 ? part.toLowerCase() : part)).join("+");
};
const xdotool = (...words) => execFileSync("xdotool", words, { encoding: "utf8" });

const { server, url } = await serve(process.env.WEB_SITE);
const { launch } = await import(`./engines/${engine}.mjs`);
const browser = await launch({ onError: () => {}, onRequest: () => {}, offline: false, headed: true });
await browser.configure({ colorScheme: "light", reducedMotion: "no-preference", textSize: null, javaScript: true,
                          serviceWorkers: false });
after(async () => {
    await browser.close();
    server.kill();
});
const evaluate = (fn) => browser.evaluate(String(fn), []);

// The first pane's state, its line, where the cursor stands in it, and its
// transcript, for `check`.
const pane = () => evaluate(() => {
    const section = document.querySelector("section[data-program]");
    const line = section.querySelector(".typed");
    const selection = window.getSelection();
    const caret = selection.focusNode !== null && line.contains(selection.focusNode) ? selection.focusOffset : null;
    return { state: section.dataset.state, exitStatus: section.dataset.exitStatus, line: line.textContent, caret,
             focused: document.hasFocus() && document.activeElement === line,
             transcript: section.querySelector(".transcript").textContent.slice(0, -line.textContent.length || undefined) };
});

// Waits until the pane is as `check` wants it, for thirty seconds at most;
// a page that no longer answers (its tab closed) fails at once.
async function until(check, what) {
    for (const end = Date.now() + 30_000; ;) {
        const state = await pane().catch((error) => ({ gone: error.message }));
        if (state.gone !== undefined) {
            throw new Error(`the page is gone (its tab closed?), waiting for ${what}: ${state.gone}`);
        }
        if (check(state)) {
            return state;
        }
        if (Date.now() > end) {
            throw new Error(`waited for ${what}: ${JSON.stringify(state)}`);
        }
        await sleep(20);
    }
}

// Types `text` through the X server, and waits until the line shows it
// after `before`.
async function type(text, before = "") {
    xdotool("type", "--delay", "10", text);
    await until((state) => state.line === `${before}${text}`, `"${before}${text}" in the line`);
}

const press = (chord) => xdotool("key", keysym(chord));
const binding = (action) => bindings.find((b) => b.action === action);

test(`${engine}: every key of the terminal does what the help says, and the tab stays`, { timeout: 120_000 }, async () => {
    await browser.setViewport(1280, 900);
    await browser.goto(url);
    await until((state) => state.state === "waiting", "the first prompt");
    // A click through the X server gives the browser's window the focus,
    // and the page's terminal the keyboard.
    const { x, y } = await evaluate(() => {
        const terminal = document.querySelector("section[data-program] .terminal");
        terminal.scrollIntoView({ block: "center" });
        const r = terminal.getBoundingClientRect();
        const left = window.mozInnerScreenX ?? window.screenX + (window.outerWidth - window.innerWidth) / 2;
        const top = window.mozInnerScreenY ?? window.screenY + window.outerHeight - window.innerHeight;
        return { x: Math.round(left + r.left + r.width / 2), y: Math.round(top + r.top + r.height / 2) };
    });
    xdotool("mousemove", String(x), String(y), "click", "1");
    await until((state) => state.focused, "the terminal to have the keyboard");

    // The field's own keys, each where it shows: the cursor moved, or a
    // character deleted.
    await type("12");
    const edits = { ArrowLeft: { caret: 1 }, ArrowRight: { caret: 2 }, Home: { caret: 0 }, End: { caret: 2 },
                    Backspace: { line: "1" }, Delete: { line: "" } };
    assert.deepEqual(binding("edit").chords.toSorted(), Object.keys(edits).toSorted());
    for (const [chord, wanted] of Object.entries(edits)) {
        if (chord === "Delete") {
            press("Home");
            await until((state) => state.caret === 0, "Home");
        }
        press(chord);
        await until((state) => Object.entries(wanted).every(([key, value]) => state[key] === value),
                    `${chord} to give ${JSON.stringify(wanted)}`);
    }
    await type("12 34");
    press(binding("killToStart").chords[0]);
    await until((state) => state.line === "", "Ctrl-U to kill the line");
    for (const chord of binding("killWord").chords) {
        await type("12 34");
        press(chord);
        await until((state) => state.line === "12 ", `${chord} to kill the word`);
        press(binding("killToStart").chords[0]);
        await until((state) => state.line === "", "the line emptied");
    }
    // The centre, a number a line.
    for (const [i, chord] of [...binding("enter").chords, ...binding("enter").unnamed].entries()) {
        const { transcript } = await pane();
        await type(String(6 + i));
        press(chord);
        await until((state) => state.line === "" && state.transcript.startsWith(`${transcript}${6 + i}\n`),
                    `${chord} to send the line`);
    }
    const [up, down] = binding("recall").chords;
    press(up);
    await until((state) => state.line === "7", `${up} to recall the last line`);
    press(down);
    await until((state) => state.line === "", `${down} to go back`);
    press(binding("endOfInput").chords[0]);
    await until((state) => state.state === "ended" && state.exitStatus === "1", "Ctrl-D to end the input");
    press("Enter");
    await until((state) => state.state === "waiting", "Enter to run the program again");
    await type("5");
    press(binding("interrupt").chords[0]);
    await until((state) => state.state === "ended" && state.exitStatus === "130", "Ctrl-C to interrupt");
    // A key that the page sees after all the others: no key before it
    // closed the tab, nor took the keyboard away.
    await type("z");
});
