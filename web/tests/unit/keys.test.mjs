// The terminal's key table against the keys that browsers keep for
// themselves: no binding takes one, and the help names none.
import assert from "node:assert/strict";
import { test } from "node:test";
import { bindingOf, bindings, chordName, parseChord, reserved } from "../../page/keys.js";
import { texts } from "../../page/texts.js";

// The key press of `chord`, as a browser's keydown gives it.
function press(chord) {
    const { held, key } = parseChord(chord);
    return { key: held.includes("Shift") && key.length === 1 ? key.toUpperCase() : key,
             ctrlKey: held.includes("Ctrl"), altKey: held.includes("Alt"), shiftKey: held.includes("Shift"),
             metaKey: held.includes("Meta") };
}

test("no binding takes a key that the browser keeps", () => {
    const taken = reserved.filter((chord) => bindingOf(press(chord)) !== undefined);
    assert.deepEqual(taken, []);
});

test("every chord of the table is its binding's, and none is reserved", () => {
    for (const binding of bindings) {
        for (const chord of [...binding.chords, ...binding.unnamed ?? []]) {
            assert.equal(bindingOf(press(chord)), binding, chord);
            assert.ok(!reserved.includes(chord), `${chord} is the browser's`);
        }
    }
});

test("a chord matches with exactly its modifiers", () => {
    assert.equal(bindingOf(press("Ctrl+U"))?.action, "killToStart");
    assert.equal(bindingOf(press("Ctrl+Shift+U")), undefined);
    assert.equal(bindingOf(press("Ctrl+Alt+U")), undefined);  // AltGr on Windows
    assert.equal(bindingOf({ ...press("Ctrl+C"), key: "C" })?.action, "interrupt");  // Caps Lock
});

test("the help names every binding's keys, and no key that the browser keeps", () => {
    for (const [code, { about }] of Object.entries(texts)) {
        for (const chord of reserved) {
            const name = chord.replace(/\+/g, "-");
            assert.ok(!new RegExp(`(^|[^\\w-])${name}($|[^\\w-])`).test(about), `${code}: the help names ${name}`);
        }
        // Each binding's keys, the unnamed ones left out, in the table's
        // order.
        let from = 0;
        for (const { action, chords } of bindings) {
            for (const name of chords.map(chordName)) {
                const at = about.indexOf(name, from);
                assert.ok(at >= 0, `${code}: the help does not name ${name} (${action}) where it should`);
                from = at + name.length;
            }
        }
    }
});
