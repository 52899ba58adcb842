// The ticks of an axis: round, from end to end, and written so that each
// can be told from the others.
import assert from "node:assert/strict";
import { test } from "node:test";
import { ticks } from "../../picture/ticks.js";

const values = (found) => found.values.map(({ value }) => value);

test("the ticks reach both ends where a multiple lies on them", () => {
    for (const [low, high, first, last] of [[0, 0.7, 0, 0.7], [-0.3, 0, -0.3, 0], [-10, 10, -10, 10],
                                            [0.1, 0.3, 0.1, 0.3], [-2147483648, 2147483647, -2e9, 2e9]]) {
        const found = values(ticks(low, high));
        assert.equal(found[0], first, `${low}..${high}: ${found}`);
        assert.equal(found.at(-1), last, `${low}..${high}: ${found}`);
    }
});

test("the ticks are round multiples of one step, at most as many as asked", () => {
    for (const [low, high, most] of [[0, 0.7, 8], [-13, 31, 8], [1e6, 1e6 + 3, 5], [-0.004, 0.009, 4],
                                     [2147483000, 2147483010, 8]]) {
        const found = values(ticks(low, high, most));
        assert.ok(found.length >= 2 && found.length <= most, `${low}..${high}: ${found}`);
        const step = found[1] - found[0];
        const mantissa = step / 10 ** Math.floor(Math.log10(step) + 1e-9);
        assert.ok([1, 2, 5].some((m) => Math.abs(mantissa - m) < 1e-9), `step ${step}`);
        found.forEach((value, i) => assert.ok(Math.abs(value - (found[0] + i * step)) < step * 1e-6));
    }
});

// The value that a tick's text stands for, with its axis's common part.
function valueOf(text, common) {
    if (common.startsWith("×")) {
        const exponent = Number([...common].slice(4).map((c) => "⁻⁰¹²³⁴⁵⁶⁷⁸⁹".indexOf(c) - 1)
            .map((digit) => (digit < 0 ? "-" : String(digit))).join(""));
        return Number(text) * 10 ** exponent;
    }
    return common === "" ? Number(text) : Number(common.replace(" +", "")) + Number(text);
}

test("every tick's text is short, differs from the others, and says its value", () => {
    for (const [low, high] of [[2147483000, 2147483010], [2147482998.7, 2147483001.3], [-2147483649.3, -2147483646.7],
                               [999998.7, 1000001.3], [-2147483648, 2147483647], [1e6, 1e6 + 3], [0.001, 0.0013]]) {
        const found = ticks(low, high);
        const texts = found.values.map(({ text }) => text);
        assert.equal(new Set(texts).size, texts.length, texts.join(" "));
        for (const { value, text } of found.values) {
            assert.ok(text.replace(/[-.]/g, "").length <= 6, `${low}..${high}: ${text}`);
            assert.ok(Math.abs(valueOf(text, found.common) - value) < 1e-6 * Math.max(1, Math.abs(value)),
                      `${text} with "${found.common}" for ${value}`);
        }
    }
});

test("ticks that differ only in their last digits are offsets from a round base", () => {
    const found = ticks(2147482998.7, 2147483001.3);
    assert.equal(found.common, "2147483000 +");
    assert.deepEqual(found.values.map(({ text }) => text), ["-1.0", "-0.5", "0.0", "0.5", "1.0"]);
    assert.equal(ticks(-2147483648, 2147483647).common, "× 10⁹");
});

test("short ticks are written in full", () => {
    const found = ticks(-10, 10);
    assert.equal(found.common, "");
    assert.deepEqual(found.values.map(({ text }) => text), ["-10", "-5", "0", "5", "10"]);
});

test("two ticks or more, however few are asked for", () => {
    for (const [low, high, most] of [[-5, 5, 2], [0.1, 0.29, 2], [-1.3, 1.3, 2], [3, 3.0001, 2]]) {
        assert.ok(ticks(low, high, most).values.length >= 2, `${low}..${high}`);
    }
});
