// The terminal's keys, each with what it does, its `action`, written
// once: the line editor (terminal.js) acts on them by their action, and
// the page's help (texts.js) names each by it.  The field's own keys edit
// the line as in any text field.

// Whether `event` is Ctrl (or ⌘) and the letter `letter`, with no other
// modifier.
const control = (letter) => (event) => (event.ctrlKey || event.metaKey) && !event.altKey && !event.shiftKey &&
    event.key.toLowerCase() === letter;
const ctrl = (letter) => (event) => control(letter)(event) && event.ctrlKey;

export const bindings = [
    { action: "enter", matches: (event) => event.key === "Enter" && !event.ctrlKey && !event.metaKey && !event.altKey },
    { action: "recall", matches: (event) => event.key === "ArrowUp" || event.key === "ArrowDown" },
    { action: "killToStart", matches: ctrl("u") },
    { action: "killWord", matches: ctrl("w") },
    { action: "endOfInput", matches: ctrl("d") },
    { action: "interrupt", matches: control("c") },
];
