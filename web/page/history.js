// The lines typed before, as Up and Down recall them: the newest first,
// and back down to the line being typed before Up.
export class History {
    #lines = [];
    #recalled = 0;  // how far back Up went
    #draft = "";    // the line as typed before Up

    // A line sent: kept, unless empty or the same as the newest.
    push(line) {
        if (line !== "" && line !== this.#lines.at(-1)) {
            this.#lines.push(line);
        }
        this.#recalled = 0;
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
        }
        this.#recalled = recalled;
        return recalled === 0 ? this.#draft : this.#lines[this.#lines.length - recalled];
    }
}
