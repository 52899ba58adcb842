// What a terminal shows of its runs, as text in the page: its record, all
// that the programs wrote and the terminal echoed, and the line ends that
// only the screen shows, after a result that has none, as a shell's prompt
// would end it.
export class Transcript {
    #record = "";
    #text;
    #lineEnd = null;
    #runs = 0;

    // The transcript in `element`, before `field` (the line being typed).
    constructor(element, field) {
        this.#text = document.createTextNode("");
        element.append(this.#text, field);
    }

    get text() {
        return this.#record;
    }

    show(text) {
        // A real line end takes the place of the one on the screen only.
        if (this.#lineEnd !== null && text !== "") {
            if (text.startsWith("\n")) {
                this.#lineEnd.remove();
            }
            this.#lineEnd = null;
            this.#text = this.#text.parentNode.insertBefore(document.createTextNode(""), this.#text.nextSibling);
        }
        this.#record += text;
        this.#text.appendData(text);
    }

    // What a new run of the program `name` shows first: nothing for the
    // first, and for each after it a line `$ NAME`, as after a shell's
    // prompt.
    newRun(name) {
        this.#runs += 1;
        return this.#runs === 1 ? "" : `${this.#record.endsWith("\n") ? "" : "\n"}$ ${name}\n`;
    }

    endLine() {
        if (this.#record !== "" && !this.#record.endsWith("\n") && this.#lineEnd === null) {
            this.#lineEnd = document.createElement("br");
            this.#text.after(this.#lineEnd);
        }
    }
}
