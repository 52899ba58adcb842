// The exact values that the notes and the working give beside the
// programs': roots and arguments to the digits shown, and a double's
// value in full.  The arguments' digits are bc's (bc -l, scale=50:
// a(y/x)*180/(4*a(1)), carried into the quadrant), an arithmetic of its
// own.
import assert from "node:assert/strict";
import { test } from "node:test";
import { cutRoot, exactArgument, exactArgumentSignificant, exactDecimal, exactModulus } from "../../page/exact.js";

test("the exact modulus, rounded, and an irrational root cut off", () => {
    assert.equal(exactModulus("1000", "1000", 6), "1414.213562");
    assert.equal(exactModulus("2147483647", "2147483647", 2), "3037000498.56");
    assert.equal(exactModulus("-2147483648", "-2147483648", 6), "3037000499.976050");
    assert.equal(exactModulus("3", "4", 6), "5.000000");
    assert.equal(exactModulus("0", "0", 2), "0.00");
    assert.equal(cutRoot(2n, 9), "1.414213562");
    assert.equal(cutRoot(2n * 2147483647n ** 2n, 2), "3037000498.56");
});

test("the exact argument in every quadrant and on the axes, as bc has it", () => {
    assert.equal(exactArgument(2, 1, 30), "26.565051177077989351572193720453");
    assert.equal(exactArgument(-3, 4, 30), "126.869897645844021296855612559093");
    assert.equal(exactArgument(-5, -1, 30), "-168.690067525979786913525494561660");
    assert.equal(exactArgument(3, -4, 6), "-53.130102");
    assert.equal(exactArgument(1, 1, 6), "45.000000");
    assert.equal(exactArgument(0, 5, 2), "90.00");
    assert.equal(exactArgument(0, -5, 2), "-90.00");
    assert.equal(exactArgument(-1, 0, 2), "180.00");
    assert.equal(exactArgumentSignificant(46340, -1, 20), "-0.0012364216552479171503");
    assert.equal(exactArgumentSignificant(46340, -1, 3), "-0.00124");
});

test("a double's exact value in full", () => {
    assert.equal(exactDecimal(1414.213623046875), "1414.213623046875");
    assert.equal(exactDecimal(0.1), "0.1000000000000000055511151231257827021181583404541015625");
    assert.equal(exactDecimal(3037000448), "3037000448");
    assert.equal(exactDecimal(-0.5), "-0.5");
    assert.equal(exactDecimal(0), "0");
});
