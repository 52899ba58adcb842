// The notes under a result: said where they apply, and only there, in the
// page's language.
import assert from "node:assert/strict";
import { test } from "node:test";
import { picture, programs, resultOf } from "./pictures.mjs";

const notes = (program, output, typed, code = "en") => programs[program].notes(resultOf(program, output, typed), code);

test("a minus zero is explained, a small negative number is not", () => {
    const octagon = "A [10, 0]\nB [7.071, 7.071]\nC [0.000, 10.000]\nD [-7.071, 7.071]\n" +
        "E [-10.000, 0.000]\nF [-7.071, -7.071]\nG [-0.000, -10.000]\nH [7.071, -7.071]\n";
    const [note] = notes("dizidarodaz", octagon, "0 0 10 0");
    assert.match(note, /^-0\.000 means zero/);
    const small = octagon.replace("G [-0.000", "G [-0.001");
    assert.deepEqual(notes("dizidarodaz", small, "0 0 10 0"), []);
});

// Each language's note says what nan is in that language: the Czech one
// in Czech words, the English one without them.
test("nan is explained, in the page's language", () => {
    const output = "0+i*0 = 0.00*(cos(nan)+i*sin(nan))";
    const [english] = notes("trigform", output, "0 0", "en");
    const [czech] = notes("trigform", output, "0 0", "cs");
    assert.match(english, /not a number/);
    assert.doesNotMatch(english, /[ěščřžýáíéůú]/);
    assert.match(czech, /není číslo/);
});

test("a printed -0.00 angle is explained as the small negative angle that it is", () => {
    const [note] = notes("trigform", "46340+i*-1 = 46340.00*(cos(-0.00)+i*sin(-0.00))", "46340 -1");
    assert.match(note, /-0\.00124°/);
    assert.doesNotMatch(note, /means zero/);
    assert.deepEqual(notes("trigform", "1000+i*1 = 1000.00*(cos(0.06)+i*sin(0.06))", "1000 1"), []);
});

test("nan is explained once: in the notes, not again in the picture", () => {
    const { labels } = picture("trigform", "0 0", "0+i*0 = 0.00*(cos(nan)+i*sin(nan))");
    const inPicture = labels.filter((label) => label.class === "note").map((label) => label.text).join(" ");
    assert.ok(inPicture !== "" && !/nan|not defined/.test(inPicture), inPicture);
    assert.equal(notes("trigform", "0+i*0 = 0.00*(cos(nan)+i*sin(nan))", "0 0").length, 1);
});
