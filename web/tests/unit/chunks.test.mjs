// What the page's terminal holds for a program, as the program reads it.
import assert from "node:assert/strict";
import { test } from "node:test";
import { Chunks } from "../../wasi/chunks.js";

const bytes = (text) => new TextEncoder().encode(text);

test("a chunk longer than a read is read whole, in parts, no byte lost", () => {
    const chunks = new Chunks();
    const line = `${"7".repeat(5000)}\n`;
    chunks.push(bytes(line));
    chunks.push(bytes("3 4\n"));
    assert.equal(chunks.waiting, 5005);
    const parts = [chunks.take(4096), chunks.take(4096), chunks.take(4096)];
    assert.deepEqual(parts.map((part) => part.length), [4096, 905, 4]);
    assert.equal(chunks.text, `${line}3 4\n`);
    assert.ok(chunks.empty);
});

test("one read gives at most one chunk, and what is not read stays", () => {
    const chunks = new Chunks();
    chunks.push(bytes("3\n"));
    chunks.push(bytes("4\n"));
    assert.equal(new TextDecoder().decode(chunks.take(100)), "3\n");
    assert.deepEqual(chunks.unread.map((chunk) => new TextDecoder().decode(chunk)), ["4\n"]);
});

test("what was read is decoded whole, also where a read splits a character", () => {
    const chunks = new Chunks();
    chunks.push(bytes("č\n"));
    chunks.take(1);
    chunks.take(2);
    assert.equal(chunks.text, "č\n");
});
