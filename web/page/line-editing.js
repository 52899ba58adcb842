// The terminal's edits of the line being typed, as a shell's: each takes
// the line and the selection in it, and gives the line and the cursor.

// Ctrl-U: the line before the cursor is killed.
export function killToStart(value, selectionEnd) {
    return { value: value.slice(selectionEnd), cursor: 0 };
}

// Ctrl-Backspace: the word before the cursor, and the blanks after it, are killed.
export function killWordBefore(value, cursor) {
    const start = value.slice(0, cursor).search(/\S*\s*$/);
    return { value: value.slice(0, start) + value.slice(cursor), cursor: start };
}

// A paste is typed as it stands, over the selection: each line end in it
// delivers a line (`lines`), and what follows the last one stays in the
// field with the cursor after the pasted text.
export function paste(value, selectionStart, selectionEnd, pasted) {
    const text = pasted.replace(/\r\n?/g, "\n");
    const lines = `${value.slice(0, selectionStart)}${text}`.split("\n");
    const last = lines.pop();
    return { lines, value: `${last}${value.slice(selectionEnd)}`, cursor: last.length };
}

// Line ends that the browser put into the line itself, from an editing
// command or an input method, with the cursor at `cursor` after them: each
// delivers a line, as a paste's do, and the rest stays, with the cursor
// where it was in it; or null where the line holds none.  A line end
// right at the end, after the cursor, is the one that the browser adds to
// give the cursor a line of its own after a line end, never typed.
export function lineEndsTyped(value, cursor) {
    const typed = value.length === cursor + 1 && value.endsWith("\n") ? value.slice(0, -1) : value;
    if (!typed.includes("\n")) {
        return null;
    }
    const lines = typed.split("\n");
    const last = lines.pop();
    return { lines, value: last, cursor: Math.max(0, cursor - (typed.length - last.length)) };
}
