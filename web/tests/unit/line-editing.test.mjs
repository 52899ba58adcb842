// The terminal's line editor: history and the edits of the line.
import assert from "node:assert/strict";
import { test } from "node:test";
import { History } from "../../page/history.js";
import { killToStart, killWordBefore, lineEndsTyped, paste } from "../../page/line-editing.js";

test("Up recalls the newest line first, Down goes back to what was typed", () => {
    const history = new History();
    for (const line of ["1 1", "2 2", "2 2", "", "3 3"]) {
        history.push(line);
    }
    assert.equal(history.recall(1, "draft"), "3 3");
    assert.equal(history.recall(1, "3 3"), "2 2");
    assert.equal(history.recall(1, "2 2"), "1 1");
    assert.equal(history.recall(1, "1 1"), null);
    assert.equal(history.recall(-1, "1 1"), "2 2");
    assert.equal(history.recall(-1, "2 2"), "3 3");
    assert.equal(history.recall(-1, "3 3"), "draft");
    assert.equal(history.recall(-1, "draft"), null);
});

test("a recalled line that was edited stays edited until a line is sent", () => {
    const history = new History();
    history.push("1 1");
    history.push("2 2");
    assert.equal(history.recall(1, ""), "2 2");
    assert.equal(history.recall(1, "2 5"), "1 1");
    assert.equal(history.recall(-1, "1 1"), "2 5");
    assert.equal(history.recall(-1, "2 5"), "");
    assert.equal(history.recall(1, ""), "2 5");
    history.push("2 5");
    assert.equal(history.recall(1, ""), "2 5");
    assert.equal(history.recall(1, "2 5"), "2 2");
});

test("Ctrl-U kills the line before the cursor only", () => {
    assert.deepEqual(killToStart("9 9 3 4", 4), { value: "3 4", cursor: 0 });
    assert.deepEqual(killToStart("3 4", 3), { value: "", cursor: 0 });
});

test("Ctrl-Backspace kills the word before the cursor", () => {
    assert.deepEqual(killWordBefore("3 99", 4), { value: "3 ", cursor: 2 });
    assert.deepEqual(killWordBefore("3 99  ", 6), { value: "3 ", cursor: 2 });
    assert.deepEqual(killWordBefore("3 99 4", 4), { value: "3  4", cursor: 2 });
});

test("a paste delivers each line it ends, over the selection", () => {
    assert.deepEqual(paste("ab", 1, 1, "3 4\r\n5"), { lines: ["a3 4"], value: "5b", cursor: 1 });
    assert.deepEqual(paste("xyz", 0, 3, "1\n2\r3\n"), { lines: ["1", "2", "3"], value: "", cursor: 0 });
    assert.deepEqual(paste("", 0, 0, "3\t4"), { lines: [], value: "3\t4", cursor: 3 });
});

// As the browsers leave the line after an editing command or an input
// method put a line end into it: Chromium with a line end of its own at
// the end, for the cursor, Firefox with a <br> there, which the line's
// text does not hold.
test("line ends that the browser put into the line deliver lines, its own last one none", () => {
    assert.deepEqual(lineEndsTyped("3 4\n\n", 4), { lines: ["3 4"], value: "", cursor: 0 });
    assert.deepEqual(lineEndsTyped("3 4\n", 4), { lines: ["3 4"], value: "", cursor: 0 });
    assert.deepEqual(lineEndsTyped("3 4\n\n\n", 5), { lines: ["3 4", ""], value: "", cursor: 0 });
    assert.deepEqual(lineEndsTyped("x3\n4y", 4), { lines: ["x3"], value: "4y", cursor: 1 });
    assert.equal(lineEndsTyped("3 4", 3), null);
});
