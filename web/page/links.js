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
// the text to type there, as it is written, characters outside ASCII and
// line ends included (each line end sends a line), with no other control
// characters, at most `longestLink` characters long; or null for any
// other hash.
export function parseLink(hash, programs) {
    const found = hash.match(/^#([a-z]+)=(.*)$/);
    if (found === null || !programs.includes(found[1])) {
        return null;
    }
    let words;
    try {
        words = found[2].split(",").map(decodeURIComponent);
    } catch {
        return null;  // not a link of ours
    }
    const text = words.join(" ").replace(/\r\n?/g, "\n").replace(/[\x00-\x09\x0b-\x1f\x7f]/g, "");
    return { program: found[1], line: [...text].slice(0, longestLink).join("") };
}
