// The result read from each program's output, once, as printed.
import assert from "node:assert/strict";
import { test } from "node:test";
import { numbersRead, readResult } from "../../page/results.js";
import { fileName } from "../../page/download.js";
import { printed } from "./pictures.mjs";

test("each program's result, as printed", () => {
    assert.deepEqual(readResult("cmodulus", "Zadej hodnoty komplexniho cisla:\n|-3 + -4i| = 5.000000.", "-3 -4\n"),
                     { program: "cmodulus", printed: "Zadej hodnoty komplexniho cisla:\n|-3 + -4i| = 5.000000.",
                       a: "-3", b: "-4", modulus: "5.000000" });
    const trig = readResult("trigform", "0+i*0 = 0.00*(cos(nan)+i*sin(nan))", "0 0");
    assert.deepEqual([trig.a, trig.b, trig.modulus, trig.angle], ["0", "0", "0.00", "nan"]);
    const [, typed, output] = printed[0];
    const octagon = readResult("dizidarodaz", output, typed);
    assert.deepEqual(octagon.vertices.map((v) => `${v.label} [${v.x}, ${v.y}]`).slice(0, 3),
                     ["A [10, 0]", "B [7.071, 7.071]", "C [0.000, 10.000]"]);
});

test("the centre S is the pair read, as integers, as the program prints A", () => {
    const output = "A [1, 2]\nB [1.000, 2.000]\nC [1.000, 2.000]\nD [1.000, 2.000]\nE [1.000, 2.000]\n" +
        "F [1.000, 2.000]\nG [1.000, 2.000]\nH [1.000, 2.000]\n";
    assert.deepEqual(readResult("dizidarodaz", output, "0003 +0004\n-0001 2\n").centre, { x: "3", y: "4" });
    assert.deepEqual(readResult("dizidarodaz", output, "+0-0 1 2").centre, { x: "0", y: "0" });
});

test("output that holds no result", () => {
    assert.equal(readResult("cmodulus", "Zadej hodnoty komplexniho cisla:\n", "3 x\n"), null);
    assert.equal(readResult("trigform", "Zadejte celocislne koeficienty komplexniho cisla\n", ""), null);
    assert.equal(readResult("dizidarodaz", "A [10, 0]\nB [7.071, 7.071]\n", "0 0 10 0"), null);
    assert.equal(readResult("nothing", "|3 + 4i| = 5.000000.", "3 4"), null);
});

test("the downloaded picture is named after the integers read", () => {
    const modulus = readResult("cmodulus", "|3 + 4i| = 5.000000.", "3 4 abc\n");
    assert.equal(fileName(modulus), "cmodulus-3,4.svg");
    const [, typed, output] = printed[0];
    const octagon = readResult("dizidarodaz", output, "+0 -0 10 0");
    assert.deepEqual(numbersRead(octagon), ["0", "0", "10", "0"]);
    assert.equal(fileName(octagon), "dizidarodaz-0,0,10,0.svg");
    assert.equal(typed, "0 0 10 0");
});
