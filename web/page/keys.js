// The terminal's keys, each with what it does, its `action`, written
// once: the line editor (terminal.js) acts on them by their action, and
// the page's help (texts.js) names them from here.  A key is written as a
// chord, "Ctrl+U": the modifiers held, then the key's `key` value; it
// matches a key press with exactly those modifiers.  The keys of `edit`
// are the text field's own, which the browser handles; `unnamed` chords
// do what their action does without the help naming them; and `either`
// chords each do the whole of it, as alternatives.

export const bindings = [
    { action: "enter", chords: ["Enter"], unnamed: ["Shift+Enter"] },
    { action: "edit", chords: ["ArrowLeft", "ArrowRight", "Home", "End", "Delete", "Backspace"] },
    { action: "recall", chords: ["ArrowUp", "ArrowDown"] },
    { action: "killToStart", chords: ["Ctrl+U"] },
    { action: "killWord", chords: ["Ctrl+Backspace", "Alt+Backspace"], either: true },
    { action: "endOfInput", chords: ["Ctrl+D"] },
    { action: "interrupt", chords: ["Ctrl+C"] },
];

// The keys that browsers keep for themselves on Linux, Windows, ChromeOS
// and macOS (tabs and windows, quitting, full screen): a page never sees
// them, and a visitor who presses one may lose the tab with all that it
// holds.  The terminal neither binds nor names any of them.
export const reserved = [
    "Ctrl+W", "Ctrl+Shift+W", "Ctrl+T", "Ctrl+Shift+T", "Ctrl+N", "Ctrl+Shift+N", "Ctrl+Q", "Ctrl+Shift+Q",
    "Ctrl+Tab", "Ctrl+Shift+Tab", "Ctrl+PageUp", "Ctrl+PageDown", "Ctrl+F4", "Alt+F4", "F11",
    "Meta+W", "Meta+T", "Meta+N", "Meta+Q", "Meta+H", "Meta+M",
];

const modifiers = { Ctrl: "ctrlKey", Alt: "altKey", Shift: "shiftKey", Meta: "metaKey" };

// The modifiers and the key of `chord`.
export function parseChord(chord) {
    const parts = chord.split("+");
    return { held: parts.slice(0, -1), key: parts.at(-1) };
}

// Whether the key press `event` is `chord`: its key (a letter in either
// case), with its modifiers and no others.
export function isChord(event, chord) {
    const { held, key } = parseChord(chord);
    return event.key.toLowerCase() === key.toLowerCase() &&
        Object.entries(modifiers).every(([name, flag]) => Boolean(event[flag]) === held.includes(name));
}

// The binding of the key press `event`, if it has one.
export const bindingOf = (event) =>
    bindings.find(({ chords, unnamed = [] }) => [...chords, ...unnamed].some((chord) => isChord(event, chord)));

// How the help writes a chord: "Ctrl-U", "↑".
const keyNames = { ArrowLeft: "←", ArrowRight: "→", ArrowUp: "↑", ArrowDown: "↓" };
export const chordName = (chord) => {
    const { held, key } = parseChord(chord);
    return [...held, keyNames[key] ?? key].join("-");
};
