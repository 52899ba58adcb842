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

test("ticks of many digits are written as multiples of one power of ten, each different", () => {
    const found = ticks(2147483000, 2147483010);
    assert.equal(found.power, "× 10⁹");
    const texts = found.values.map(({ text }) => text);
    assert.equal(new Set(texts).size, texts.length, texts.join(" "));
    for (const { value, text } of found.values) {
        assert.ok(Math.abs(Number(text) * 1e9 - value) < 0.5, `${text} for ${value}`);
    }
});

test("short ticks are written in full", () => {
    const found = ticks(-10, 10);
    assert.equal(found.power, "");
    assert.deepEqual(found.values.map(({ text }) => text), ["-10", "-5", "0", "5", "10"]);
});
