// The pane's links: what they type, and what they give.
import assert from "node:assert/strict";
import { test } from "node:test";
import { linkTo, longestLink, parseLink } from "../../page/links.js";

const programs = ["dizidarodaz", "cmodulus", "trigform"];

test("a link types its words as one line", () => {
    assert.deepEqual(parseLink("#cmodulus=3,4", programs), { program: "cmodulus", line: "3 4" });
    assert.deepEqual(parseLink("#dizidarodaz=0,0,10,0", programs), { program: "dizidarodaz", line: "0 0 10 0" });
    assert.deepEqual(parseLink("#trigform=-3,%2B4", programs), { program: "trigform", line: "-3 +4" });
});

test("a link types its text as it is written, line ends included", () => {
    assert.equal(parseLink("#cmodulus=3,%C4%8D", programs).line, "3 č");
    assert.equal(parseLink("#cmodulus=%F0%9F%98%80", programs).line, "😀");
    assert.equal(parseLink("#cmodulus=3%0A4,5", programs).line, "3\n4 5");
    assert.equal(parseLink("#cmodulus=3%0D%0A4", programs).line, "3\n4");
    assert.equal(parseLink("#cmodulus=3%04%1B4", programs).line, "34");
    assert.equal(parseLink("#cmodulus=3%094", programs).line, "3\t4");
    assert.equal([...parseLink(`#cmodulus=${"%C4%8D".repeat(500)}`, programs).line].length, longestLink);
    // Characters, not UTF-16 units: no emoji is cut in two.
    assert.equal(parseLink(`#cmodulus=${"%F0%9F%98%80".repeat(300)}`, programs).line, "😀".repeat(longestLink));
});

test("a run of blanks counts as one before the cut, so that the words are typed", () => {
    assert.equal(parseLink(`#cmodulus=${"%20".repeat(300)}3,4`, programs).line, " 3 4");
    assert.equal(parseLink(`#cmodulus=3,${",".repeat(300)}4`, programs).line, "3 4");
});

test("a link that cannot be followed says why", () => {
    assert.deepEqual(parseLink("#cmodulus=%E0%A4%A", programs), { problem: "escape", name: "cmodulus" });
    assert.deepEqual(parseLink("#CMODULUS=3,4", programs), { problem: "case", name: "CMODULUS" });
    assert.deepEqual(parseLink("#nothing=3,4", programs), { problem: "program", name: "nothing" });
    for (const hash of ["#cmodulus", "#cmodulus=", "#cmodulus=,%20,"]) {
        assert.deepEqual(parseLink(hash, programs), { problem: "empty", name: "cmodulus" }, hash);
    }
});

test("other addresses are no links", () => {
    for (const hash of ["", "#", "#=3,4", "#3,4", "#a b"]) {
        assert.equal(parseLink(hash, programs), null, hash);
    }
});

test("a run's link gives what it read, word for word", () => {
    assert.equal(linkTo("cmodulus", " 3\t4\n"), "#cmodulus=3,4");
    assert.equal(linkTo("trigform", "-3 +4 x\n"), "#trigform=-3,%2B4,x");
    assert.equal(linkTo("cmodulus", " \n"), null);
});
