// The terminal's keys, each with what it does in the page's languages,
// written once: the line editor (terminal.js) acts on them by their
// `action`, and the page's help (texts.js) lists them from here.  The
// field's own keys edit the line as in any text field.

// Whether `event` is Ctrl (or ⌘) and the letter `letter`, with no other
// modifier.
const control = (letter) => (event) => (event.ctrlKey || event.metaKey) && !event.altKey && !event.shiftKey &&
    event.key.toLowerCase() === letter;
const ctrl = (letter) => (event) => control(letter)(event) && event.ctrlKey;

export const bindings = [
    { name: { cs: "Enter", en: "Enter" }, action: "enter",
      matches: (event) => event.key === "Enter" && !event.ctrlKey && !event.metaKey && !event.altKey,
      does: { cs: "odešle řádek", en: "sends the line" } },
    { name: { cs: "←, →, Home, End, Delete a Backspace", en: "←, →, Home, End, Delete and Backspace" },
      does: { cs: "jej upravují", en: "edit it" } },
    { name: { cs: "↑ a ↓", en: "↑ and ↓" }, action: "recall",
      matches: (event) => event.key === "ArrowUp" || event.key === "ArrowDown",
      does: { cs: "vracejí dřívější řádky", en: "recall earlier lines" } },
    { name: { cs: "Ctrl-U", en: "Ctrl-U" }, action: "killToStart", matches: ctrl("u"),
      does: { cs: "smaže řádek před kurzorem", en: "kills the line before the cursor" } },
    { name: { cs: "Ctrl-W", en: "Ctrl-W" }, action: "killWord", matches: ctrl("w"),
      does: { cs: "smaže slovo před kurzorem", en: "kills the word before the cursor" } },
    { name: { cs: "Ctrl-D", en: "Ctrl-D" }, action: "endOfInput", matches: ctrl("d"),
      does: { cs: "pošle, co je napsáno, bez konce řádku, a na začátku řádku ukončí vstup",
              en: "sends what is typed without a line end, and at the start of a line ends the input" } },
    { name: { cs: "Ctrl-C", en: "Ctrl-C" }, action: "interrupt", matches: control("c"),
      does: { cs: "přeruší program, když není nic vybráno", en: "interrupts the program when nothing is selected" } },
];

// The keys as a sentence of the language `code`.
export const keyHelp = (code) => `${bindings.map(({ name, does }) => `${name[code]} ${does[code]}`).join("; ")}.`;
