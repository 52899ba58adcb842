// The lines typed before, as Up and Down recall them: the newest first,
// and back down to the line being typed before Up.  A recalled line that
// was edited stays edited, as in a shell's history, until a line is sent.
export class History {
    #lines = [];
    #recalled = 0;  // how far back Up went
    #draft = "";    // the line as typed before Up
    #edits = new Map();  // how far back -> that line as edited

    // A line sent: kept, unless empty or the same as the newest.
    push(line) {
        if (line !== "" && line !== this.#lines.at(-1)) {
            this.#lines.push(line);
        }
        this.#recalled = 0;
        this.#edits.clear();
    }

    // Up (1) or Down (-1) from `current`, the line as it stands: the line
    // to show, or null where there is none further.
    recall(step, current) {
        const recalled = Math.min(Math.max(this.#recalled + step, 0), this.#lines.length);
        if (recalled === this.#recalled) {
            return null;
        }
        if (this.#recalled === 0) {
            this.#draft = current;
        } else {
            this.#edits.set(this.#recalled, current);
        }
        this.#recalled = recalled;
        return recalled === 0 ? this.#draft : this.#edits.get(recalled) ?? this.#lines[this.#lines.length - recalled];
    }
}
