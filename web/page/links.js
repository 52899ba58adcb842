// The pane's links, #NAME=WORD,WORD,...: the words typed into NAME's pane
// as one line.

// The longest line that a link may type.
export const longestLink = 200;

// The words of what was typed, as a link gives them.
export const inputWords = (input) => input.trim().split(/\s+/).filter((word) => word !== "");

// The link that types `typed` again into `program`'s pane, or null when
// nothing was typed.
export function linkTo(program, typed) {
    const words = inputWords(typed);
    return words.length === 0 ? null : `#${program}=${words.map(encodeURIComponent).join(",")}`;
}

// What the address's `hash` asks for: the pane of one of `programs` and
// the text to type there, as it is written, characters outside ASCII,
// tabs and line ends included (each line end sends a line), with no other
// control characters and each run of blanks one blank, at most
// `longestLink` characters long; a link that cannot be followed, with
// why: its `problem` ("escape", a broken %-escape; "case", a program's
// name in capitals; "program", no such program; "empty", no words) and
// the `name` that it gives; or null for a hash that is no link.
export function parseLink(hash, programs) {
    const found = hash.match(/^#([A-Za-z][\w-]*)(?:=(.*))?$/);
    if (found === null) {
        return null;
    }
    const [, name, written = ""] = found;
    if (!programs.includes(name)) {
        return { problem: programs.includes(name.toLowerCase()) ? "case" : "program", name };
    }
    let words;
    try {
        words = written.split(",").map(decodeURIComponent);
    } catch {
        return { problem: "escape", name };
    }
    const text = words.join(" ").replace(/\r\n?/g, "\n").replace(/[\x00-\x08\x0b-\x1f\x7f]/g, "").replace(/ {2,}/g, " ");
    if (text.trim() === "") {
        return { problem: "empty", name };
    }
    return { program: name, line: [...text].slice(0, longestLink).join("") };
}
