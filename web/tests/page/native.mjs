// The native program beside the page: what it shows at a pseudo-terminal
// for the same keys, or for input typed ahead, and so what a pane must
// hold after a case.
import { spawnSync } from "node:child_process";
import { constants } from "node:os";
import { native, program, tool } from "./setup.mjs";

// What a shell shows as the status of a program that Ctrl-C (SIGINT) ended.
export const interruptedStatus = 128 + constants.signals.SIGINT;

// The text that keys give a program at a terminal in canonical mode: each
// Backspace takes the character before it back, and Ctrl-D sends what is
// typed without a line end.
const lineDiscipline = (keys) => [...keys].reduce((text, key) =>
    (key === "\x7f" ? [...text].slice(0, -1).join("") : key === "\x04" ? text : text + key), "");

// What the native program shows at a terminal for `keys`, each typed at
// its prompt, its status, and what it read.
export function nativeAtTerminal(keys) {
    const run = spawnSync(tool, [native, ...keys], { encoding: "utf8" });
    // The programs exit with 0 or 1; anything else is the tool's failure.
    if (run.status !== 0 && run.status !== 1) {
        throw new Error(`terminal_transcript failed (${run.error ?? run.status}): ${run.stderr}`);
    }
    return { shown: run.stdout.replaceAll("\r\n", "\n"), status: run.status, typed: lineDiscipline(keys.join("")) };
}

// What it writes for input that was typed ahead, and so echoed before it.
export function nativeTypedAhead(input) {
    const run = spawnSync(native, [], { input, encoding: "utf8" });
    return { shown: run.stdout + run.stderr, status: run.status, typed: input };
}

// Its first prompt.
export const firstPrompt = () => spawnSync(native, [], { input: "", encoding: "utf8" }).stdout;

// What the pane must hold after `testCase`: the transcript of its runs;
// the last run that ended, what it showed, its status and what it read,
// or null; and whether the last run still waits for input.
export function expected(testCase) {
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
        if (run.interruptedAfter !== undefined) {
            const interrupted = `${firstPrompt()}${run.interruptedAfter}^C\n`;
            shown += interrupted;
            last = { shown: interrupted, status: interruptedStatus };
            return;
        }
        const result = run.typedAhead === undefined ? nativeAtTerminal(run.keys) : nativeTypedAhead(run.typedAhead);
        shown += result.shown;
        last = result;
    });
    return { shown, last, waiting };
}
