// The page tests' tables: what the user does in each case, and what the
// native program is given for the same runs; the links; the results whose
// pictures are looked at closely; and the screens.
export const enter = "\n", ctrlD = "\x04", backspace = "\x7f";

// Each case: `page`, what the user does (text is typed, "\n" as Enter,
// "\x04" as Ctrl-D and "\x7f" as Backspace; { press }, { paste },
// { insert } with no key press, { command }, an editing command, at the
// cursor, { beforeinput } of an input type, as an on-screen keyboard sends
// it, { compose } in an input method (in the `engines` that have one),
// { resize } to the "other" width or "back",
// { click } on a button, { state } to wait for the pane's data-state, as a
// user waits for the prompt or the result before going on); and `runs`,
// what the native program is given for each run that this makes: keys
// typed at its prompts ({ keys }; the page's text when `runs` is left
// out), input typed ahead before it started, whose echo the run before
// showed ({ typedAhead }), keys typed at its first prompt after which it
// still waits ({ waitsAfter }), or keys typed at its first prompt before
// Ctrl-C interrupted it ({ interruptedAfter }).  `enterBetween`: the runs
// were started by Enter.
const typed = (...keys) => ({ page: keys, runs: [{ keys }] });
const threeFour = [{ keys: ["3 4\n"] }];
const commonCases = [
    { name: "a line edited with the arrows", page: ["4", { press: "ArrowLeft" }, "3 ", enter], runs: threeFour },
    { name: "Home, End and Delete", page: ["x 4", { press: "Home" }, { press: "Delete" }, "3",
                                           { press: "End" }, enter], runs: threeFour },
    { name: "Ctrl-U kills the line", page: ["9 9", { press: "Control+KeyU" }, "3 4", enter], runs: threeFour },
    { name: "Ctrl-Backspace and Alt-Backspace kill the word before the cursor",
      page: ["3 99", { press: "Control+Backspace" }, "88", { press: "Alt+Backspace" }, "4", enter], runs: threeFour },
    { name: "Backspace over a character outside the BMP", page: ["3 4\u{1F600}", backspace, enter],
      runs: threeFour },
    { name: "a paste with a tab", page: [{ paste: "3\t4\n" }], runs: [{ keys: ["3\t4\n"] }] },
    // Shift+Left twice selects "99" from its end back: the paste takes
    // the selection's place, wherever it started.
    { name: "a paste over a selection made backwards",
      page: ["3 99", { press: "Shift+ArrowLeft" }, { press: "Shift+ArrowLeft" }, { paste: "4" }, enter],
      runs: threeFour },
    { name: "text that comes without key presses", page: [{ insert: "3 4" }, enter], runs: threeFour },
    // Line ends without an Enter key: dictation's and an on-screen
    // keyboard's, the editing commands', and an input method's Enter.
    { name: "a line end in text that comes without key presses", page: [{ insert: "3 4\n" }], runs: threeFour },
    { name: "a paragraph inserted by the editing command", page: ["3 4", { command: "insertParagraph" }],
      runs: threeFour },
    { name: "a line break from an on-screen keyboard", page: ["3 4", { beforeinput: "insertLineBreak" }],
      runs: threeFour },
    { name: "a paragraph from an on-screen keyboard", page: ["3 4", { beforeinput: "insertParagraph" }],
      runs: threeFour },
    { name: "an input method's composition ended by Enter", page: [{ compose: "3 4" }, enter], runs: threeFour,
      engines: ["chromium"] },
    { name: "three exercises pasted", page: [{ paste: "3 4\n-3 4\n0 5\n" }],
      runs: [{ keys: ["3 4\n-3 4\n0 5\n"] }, { typedAhead: "-3 4\n0 5\n" }, { typedAhead: "0 5\n" }] },
    { name: "an error, and an exercise pasted after it", page: [{ paste: "3 x\n3 4\n" }],
      runs: [{ keys: ["3 x\n3 4\n"] }, { typedAhead: "3 4\n" }] },
    { name: "a line recalled with Up for the next run",
      page: ["3 4\n", { state: "ended" }, enter, { state: "waiting" }, { press: "ArrowUp" }, enter],
      runs: [...threeFour, ...threeFour], enterBetween: true },
    { name: "Enter after a result, and Enter at the next prompt",
      page: ["3 4\n", { state: "ended" }, enter, { state: "waiting" }, enter],
      runs: [...threeFour, { waitsAfter: "\n" }], enterBetween: true },
    { name: "Ctrl-C interrupts the program", page: ["3", { press: "Control+KeyC" }], runs: [{ interruptedAfter: "3" }] },
    { name: "Stop interrupts the program, as Ctrl-C does", page: ["3", { click: "stop" }, { state: "ended" }],
      runs: [{ interruptedAfter: "3" }] },
    { name: "Run again while the program waits",
      page: ["3", { click: "run-again" }, { state: "waiting" }, "3 4\n"],
      runs: [{ interruptedAfter: "3" }, ...threeFour] },
    { name: "16,000 blank lines pasted, then a pair", page: [{ paste: `${"\n".repeat(16000)}3 4\n` }],
      runs: [{ keys: [`${"\n".repeat(16000)}3 4\n`] }] },
    { name: "run again with the button", page: ["3 4\n", { state: "ended" }, { click: "run-again" },
                                                 { state: "waiting" }, "0 5\n"],
      runs: [...threeFour, { keys: ["0 5\n"] }] },
];

export const cases = {
    dizidarodaz: [
        { name: "the README's example", ...typed("0 0\n", "10 0\n"), screenshot: true },
        { name: "both pairs on one line", ...typed("0 0 10 0\n") },
        { name: "the vertex's pair split over two lines", ...typed("-3 2\n", "4\n", "-1\n") },
        { name: "a typing error taken back", page: ["0 0\n", `10 9${backspace}0\n`],
          runs: [{ keys: ["0 0\n", "10 0\n"] }] },
        { name: "huge and negative coordinates", ...typed("-2147483648 2147483647\n", "2147483647 -2147483648\n") },
        { name: "all eight vertices at the centre", ...typed("5 -5\n", "5 -5\n") },
        { name: "not a number", ...typed("0 x\n") },
        { name: "a number out of range", ...typed("0 0\n", "2147483648 0\n") },
        { name: "Ctrl-D at the prompt", ...typed(ctrlD) },
        { name: "a number sent with Ctrl-D, then the end", ...typed("0 0\n", `10${ctrlD}`, ctrlD) },
        { name: "two lines pasted", page: [{ paste: "0 0\n10 0\n" }], runs: [{ keys: ["0 0\n10 0\n"] }] },
        { name: "a resize in the middle of the dialogue",
          page: ["0 0\n", { resize: "other" }, "10 0\n", { resize: "back" }],
          runs: [{ keys: ["0 0\n", "10 0\n"] }] },
        { name: "the pair and a letter typed ahead", page: [{ paste: "0 0\n1 x\n" }], runs: [{ keys: ["0 0\n1 x\n"] }] },
    ],
    cmodulus: [
        { name: "the README's example", ...typed("3 4\n"), screenshot: true },
        { name: "single precision shows", ...typed("1000 1000\n") },
        { name: "the pair split over two lines", ...typed("3\n", "-4\n") },
        { name: "huge and negative parts", ...typed("-2147483648 -2147483648\n") },
        { name: "zero", ...typed("0 0\n") },
        { name: "not a number", ...typed("3 x\n") },
        { name: "a number out of range", ...typed("-2147483649 0\n") },
        { name: "Ctrl-D at the prompt", ...typed(ctrlD) },
        { name: "a number sent with Ctrl-D, then the end", ...typed(`5${ctrlD}`, ctrlD) },
        ...commonCases,
    ],
    trigform: [
        { name: "the README's example", ...typed("-3 4\n"), screenshot: true },
        { name: "an angle next to a rounding tie", ...typed("2858929 13073854\n") },
        { name: "the pair split over two lines", ...typed("-3\n", "-4\n") },
        { name: "an angle that rounds to -180", ...typed("-2147483648 -1\n") },
        { name: "huge and negative parts", ...typed("2147483647 -2147483648\n") },
        { name: "zero, which has no angle", ...typed("0 0\n") },
        { name: "not a number", ...typed("4.5 1\n") },
        { name: "a number out of range", ...typed("1 99999999999\n") },
        { name: "Ctrl-D at the prompt", ...typed(ctrlD) },
        ...commonCases,
    ],
};

// Links: the address types its input into the pane, which runs it; the
// run's own link (`link`, where it differs) gives the words that it read.
export const links = {
    dizidarodaz: [{ hash: "0,0,10,0", runs: [{ keys: ["0 0 10 0\n"] }] }],
    cmodulus: [{ hash: "3,4", runs: [{ keys: ["3 4\n"] }] }, { hash: "3", runs: [{ waitsAfter: "3\n" }] },
               // As typed: a letter outside ASCII, an emoji, a line end.
               { hash: "3,%C4%8D", runs: [{ keys: ["3 č\n"] }] }, { hash: "%F0%9F%98%80", runs: [{ keys: ["😀\n"] }] },
               { hash: "3%0A4", runs: [{ keys: ["3\n4\n"] }], link: "3,4" },
               // A tab is typed as a paste types it; a run of blanks is one
               // blank, so that 200 characters hold the words.
               { hash: "3%094", runs: [{ keys: ["3\t4\n"] }], link: "3,4" },
               { hash: `${"%20".repeat(300)}3,4`, runs: [{ keys: [" 3 4\n"] }], link: "3,4" }],
    trigform: [{ hash: "-3,4", runs: [{ keys: ["-3 4\n"] }] }, { hash: "1,x", runs: [{ keys: ["1 x\n"] }] }],
};

// Links that the page cannot follow, of `program`'s pane, and what it says
// of each, in Czech and in English.
export const brokenLinks = (program) => [
    { hash: `#${program}=%E0%A4%A`, cs: /nejde přečíst/, en: /cannot be read/ },
    { hash: `#${program.toUpperCase()}=3,4`, cs: /malými písmeny/, en: /lower case/ },
    { hash: "#nothing=3,4", cs: /nemá program „nothing“/, en: /no program “nothing”/ },
    { hash: `#${program}`, cs: /neobsahuje nic/, en: /nothing to type/ },
];

export const widths = [360, 1280];

// Results whose pictures are looked at closely, and the surprise that the
// notes under them must explain (the working explains the digits of single
// precision).
export const pictureCases = {
    dizidarodaz: [
        { name: "the README's example", keys: ["0 0\n", "10 0\n"], note: "-0.000" },
        { name: "a tiny octagon far out", keys: ["1000000 1000000\n", "1000001 1000000\n"] },
        { name: "a tiny octagon at the end of the range", keys: ["2147483000 2147483000\n", "2147483001 2147483000\n"] },
        { name: "all eight vertices at the origin", keys: ["0 0\n", "0 0\n"] },
    ],
    cmodulus: [
        { name: "the README's example", keys: ["3 4\n"] },
        { name: "single precision shows", keys: ["1000 1000\n"] },
        { name: "a long, flat triangle", keys: ["1000000 1\n"] },
        { name: "huge and negative parts", keys: ["-2147483648 -2147483648\n"] },
        { name: "zero", keys: ["0 0\n"] },
    ],
    trigform: [
        { name: "the README's example", keys: ["-3 4\n"] },
        { name: "huge and negative parts", keys: ["-2147483648 -2147483648\n"] },
        { name: "zero, which has no angle", keys: ["0 0\n"], note: "nan" },
        { name: "an angle of 0.00", keys: ["1 0\n"] },
        { name: "an angle just above 0.00", keys: ["1000 1\n"] },
        { name: "a small negative angle", keys: ["46340 -1\n"], note: "-0.00124" },
    ],
};

// The inputs whose working is looked at: the README's examples, the
// extremes, parts beyond 2²⁴, each quadrant and axis, 0 + 0i, an angle
// that prints as -0.00, a degenerate octagon and the opposite corners of
// the 32-bit range.
export const workingCases = {
    dizidarodaz: ["0 0\n10 0\n", "0 0\n3 1\n", "1 1\n1 1\n", "-2147483648 -2147483648\n2147483647 2147483647\n",
                  "-2147483648 2147483647\n2147483647 -2147483648\n"],
    cmodulus: ["3 4\n", "1000 1000\n", "-2147483648 -2147483648\n", "2147483647 2147483647\n", "16777217 1\n",
               "0 0\n", "46340 -1\n"],
    trigform: ["-3 4\n", "3 4\n", "-5 -1\n", "3 -4\n", "5 0\n", "-1 0\n", "0 5\n", "0 -5\n", "0 0\n",
               "46340 -1\n", "16777217 3\n", "2147483647 -2147483648\n"],
};

// The screens that they are looked at on.
export const screens = [{ width: 360, height: 740 }, { width: 768, height: 1024 }, { width: 1280, height: 900 }];
