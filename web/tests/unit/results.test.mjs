// The result read from each program's output, once: each number as
// printed, with its value, and the integers that the program read.
import assert from "node:assert/strict";
import { test } from "node:test";
import { fileName } from "../../page/download.js";
import { printed, resultOf } from "./pictures.mjs";

const shown = (number) => [number.text, number.value];

test("each program's numbers, as printed, with their values", () => {
    const modulus = resultOf("cmodulus", "Zadej hodnoty komplexniho cisla:\n|-3 + -4i| = 5.000000.", "-3 -4\n");
    assert.deepEqual([modulus.a, modulus.b, modulus.modulus].map(shown), [["-3", -3], ["-4", -4], ["5.000000", 5]]);
    const trig = resultOf("trigform", "0+i*0 = 0.00*(cos(nan)+i*sin(nan))", "0 0");
    assert.deepEqual([trig.a, trig.b, trig.modulus].map(shown), [["0", 0], ["0", 0], ["0.00", 0]]);
    assert.equal(trig.angle.text, "nan");
    assert.ok(Number.isNaN(trig.angle.value));
    const [, typed, output] = printed[0];
    const octagon = resultOf("dizidarodaz", output, typed);
    assert.deepEqual(octagon.vertices.slice(5).map((v) => [v.label, ...shown(v.x), ...shown(v.y)]),
                     [["F", "-7.071", -7.071, "-7.071", -7.071], ["G", "-0.000", -0, "-10.000", -10],
                      ["H", "7.071", 7.071, "-7.071", -7.071]]);
});

test("the centre S is the pair read, as integers, as the program prints A", () => {
    const output = "A [1, 2]\nB [1.000, 2.000]\nC [1.000, 2.000]\nD [1.000, 2.000]\nE [1.000, 2.000]\n" +
        "F [1.000, 2.000]\nG [1.000, 2.000]\nH [1.000, 2.000]\n";
    assert.deepEqual(shown(resultOf("dizidarodaz", output, "0003 +0004\n-0001 2\n").centre.x), ["3", 3]);
    assert.deepEqual(shown(resultOf("dizidarodaz", output, "+0-0 1 2").centre.y), ["0", 0]);
});

test("output that holds no result", () => {
    assert.equal(resultOf("cmodulus", "Zadej hodnoty komplexniho cisla:\n", "3 x\n"), null);
    assert.equal(resultOf("trigform", "Zadejte celocislne koeficienty komplexniho cisla\n", ""), null);
    assert.equal(resultOf("dizidarodaz", "A [10, 0]\nB [7.071, 7.071]\n", "0 0 10 0"), null);
});

// Named after the integers as the program read them: signs and leading
// zeros as it prints them, and nothing that it did not read.
test("the downloaded picture is named after the integers read", () => {
    assert.equal(fileName(resultOf("cmodulus", "|3 + 4i| = 5.000000.", "3 4 abc\n")), "cmodulus-3,4.svg");
    assert.equal(fileName(resultOf("trigform", "-3+i*4 = 5.00*(cos(126.87)+i*sin(126.87))", "-03 +4")),
                 "trigform--3,4.svg");
    const [, , output] = printed[0];
    assert.equal(fileName(resultOf("dizidarodaz", output, "+0 -0\n10 0")), "dizidarodaz-0,0,10,0.svg");
});
