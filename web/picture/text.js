// The picture's texts as boxes, from the monospaced font's measurements
// (which the page takes once from the browser, since engines differ), so
// that the layout needs no DOM.
//
// A font is { size, advance, ascent, descent }: its size in pixels, and
// each character's advance, the height above the baseline and the depth
// below it, in ems.

// The gap between a line of a text and the next, in ems: a label on two
// lines, and the lines of a note.
export const labelLineHeight = 1.2;
export const noteLineHeight = 1.3;

// The gap that keeps a label from what it stands by, and the height of a
// row of the scale under the plot, in pixels of a text in `font`.
export const labelGap = (font) => Math.round(font.size / 3);
export const rowHeight = (font) => Math.ceil(font.size * 1.5);

// The box of `lines` (one or more lines of text) drawn with its first
// baseline at y = 0 and its start at x = 0: { x, y, width, height }.
export function textBox(lines, font, lineHeight = labelLineHeight) {
    const width = Math.max(...lines.map((line) => [...line].length)) * font.advance * font.size;
    const height = (font.ascent + font.descent + (lines.length - 1) * lineHeight) * font.size;
    return { x: 0, y: -font.ascent * font.size, width, height };
}

// `text` broken into lines at its blanks, each at most `width` pixels
// wide where its words allow.
export function wrap(text, width, font) {
    const lines = [];
    for (const word of text.split(" ")) {
        const line = lines.length === 0 ? "" : lines.at(-1);
        const longer = line === "" ? word : `${line} ${word}`;
        if (line !== "" && textBox([longer], font).width > width) {
            lines.push(word);
        } else if (lines.length === 0) {
            lines.push(longer);
        } else {
            lines[lines.length - 1] = longer;
        }
    }
    return lines;
}
