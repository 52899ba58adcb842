// The visitor's language, and the page's words in both.
import assert from "node:assert/strict";
import { test } from "node:test";
import { chosenLanguage } from "../../page/language.js";
import { bindings } from "../../page/keys.js";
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

// The key events that a key's name in the help stands for: "Ctrl-U" for
// Ctrl and U, "↑" for the up arrow.
const arrows = { "←": "ArrowLeft", "→": "ArrowRight", "↑": "ArrowUp", "↓": "ArrowDown" };
function eventsNamed(name) {
    return name.split(/, | a | and /).map((key) => {
        const control = key.match(/^Ctrl-(.)$/);
        const event = { key: arrows[key] ?? key, ctrlKey: false, metaKey: false, altKey: false, shiftKey: false };
        return control === null ? event : { ...event, key: control[1].toLowerCase(), ctrlKey: true };
    });
}

// Each key that the help names does what the help says it does: pressed,
// it is the key table's binding of that name; the keys that edit the line
// are the browser's, and no binding takes them.  And the table binds no
// key that the help does not name.
test("the help names each bound key, and each key that it names does what it says", () => {
    for (const [code, { keys }] of Object.entries(texts)) {
        for (const [action, { name }] of Object.entries(keys)) {
            for (const event of eventsNamed(name)) {
                const bound = bindings.find(({ matches }) => matches(event))?.action;
                assert.equal(bound, action === "edit" ? undefined : action, `${code}: ${event.key} (${name})`);
            }
        }
        for (const { action } of bindings) {
            assert.ok(action in keys, `${code}: the help does not name the key that does ${action}`);
        }
    }
});
