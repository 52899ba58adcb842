// Each program's module on the page, web/programs/NAME.js, for each NAME
// of programs.txt, which the shared modules look everything up in that is
// the program's own.  A module exports:
//   read(printed, typed)  its result in what it printed on stdout after
//                         reading `typed` (results.js), or null;
//   notes(result, code)   the notes under a result, in the language `code`;
//   working(result, math, shared, code)
//                         the working under a result (working.js): its steps,
//                         with the program's own values from `math`
//                         (working-math.js), in the shared working words
//                         `shared` and its own of the language `code`;
//   draw(figure, result)  its picture, on a Figure (picture/figure.js)
//                         whose words are the program's picture words;
//   words                 its words in each language: its `description`,
//                         and its `picture`'s and its `notes`' words;
//   expected              what the page's tests hold its picture to.
// A new program's page is one more module there, and its name in
// programs.txt, from which the build writes its pane.

// The module of the program `name`, with its name.
export async function loadProgram(name) {
    return { name, ...await import(`../programs/${name}.js`) };
}
