// The visitor's language, and the page's words in both.
import assert from "node:assert/strict";
import { test } from "node:test";
import { chosenLanguage } from "../../page/language.js";
import { texts } from "../../page/texts.js";
import { programs } from "./pictures.mjs";

test("a stored language that the page has no words for is the default", () => {
    assert.equal(chosenLanguage("en"), "en");
    assert.equal(chosenLanguage("cs"), "cs");
    for (const stored of [null, "", "de-DE", "EN", "toString", "__proto__"]) {
        assert.equal(chosenLanguage(stored), "cs", String(stored));
    }
});

test("each language has every text of the other, the programs' own too", () => {
    const shape = (value) => (typeof value === "object" ? Object.fromEntries(Object.entries(value)
        .map(([key, inner]) => [key, shape(inner)])) : typeof value);
    assert.deepEqual(shape(texts.en), shape(texts.cs));
    for (const [name, { words }] of Object.entries(programs)) {
        assert.deepEqual(Object.keys(words).sort(), Object.keys(texts).sort(), name);
        assert.deepEqual(shape(words.en), shape(words.cs), name);
    }
});
