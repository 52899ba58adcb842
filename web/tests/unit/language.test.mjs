// The visitor's language, and the page's words in both.
import assert from "node:assert/strict";
import { test } from "node:test";
import { chosenLanguage } from "../../page/language.js";
import { bindings, keyHelp } from "../../page/keys.js";
import { texts } from "../../page/texts.js";

test("a stored language that the page has no words for is the default", () => {
    assert.equal(chosenLanguage("en"), "en");
    assert.equal(chosenLanguage("cs"), "cs");
    for (const stored of [null, "", "de-DE", "EN", "toString", "__proto__"]) {
        assert.equal(chosenLanguage(stored), "cs", String(stored));
    }
});

test("each language has every text of the other", () => {
    const shape = (value) => (typeof value === "object" ? Object.fromEntries(Object.entries(value)
        .map(([key, inner]) => [key, shape(inner)])) : typeof value);
    assert.deepEqual(shape(texts.en), shape(texts.cs));
});

test("the help names every key, in each language", () => {
    for (const code of Object.keys(texts)) {
        for (const { name } of bindings) {
            assert.ok(texts[code].about.includes(name[code]), `${code}: ${name[code]}`);
        }
        assert.ok(texts[code].about.includes(keyHelp(code)));
    }
});
