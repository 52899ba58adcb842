// What a terminal shows of its runs, as text in the page: its record, all
// that the programs wrote and the terminal echoed, and the line ends that
// only the screen shows, after a result that has none, as a shell's prompt
// would end it.  Each run that has ended is closed into a block of its
// own, so that what comes next lays out only the run under way, however
// long the transcript grows.
export class Transcript {
    #record = "";
    #element;
    #field;
    #text;
    #lineEnd = null;
    #runs = 0;

    // The transcript in `element`, before `field` (the line being typed).
    constructor(element, field) {
        this.#element = element;
        this.#field = field;
        this.#text = document.createTextNode("");
        element.append(this.#text, field);
    }

    get text() {
        return this.#record;
    }

    show(text) {
        // A real line end takes the place of the one on the screen only;
        // anything else goes on after it.
        if (this.#lineEnd !== null && text !== "") {
            if (text.startsWith("\n")) {
                this.#lineEnd.remove();
            }
            this.#lineEnd = null;
            this.#text = document.createTextNode("");
            this.#field.before(this.#text);
        }
        this.#record += text;
        this.#text.appendData(text);
    }

    // A new run of the program `name`: nothing for the first, and for each
    // after it the runs before closed into a block, then a line `$ NAME`,
    // as after a shell's prompt.
    newRun(name) {
        this.#runs += 1;
        if (this.#runs === 1) {
            return;
        }
        if (!this.#record.endsWith("\n")) {
            this.show("\n");
        }
        const block = document.createElement("div");
        block.className = "run";
        const shown = [...this.#element.childNodes].filter((node) => node !== this.#field &&
                                                                     !node.classList?.contains("run"));
        block.append(...shown);
        this.#field.before(block);
        this.#text = document.createTextNode("");
        this.#field.before(this.#text);
        this.show(`$ ${name}\n`);
    }

    endLine() {
        if (this.#record !== "" && !this.#record.endsWith("\n") && this.#lineEnd === null) {
            this.#lineEnd = document.createElement("br");
            this.#text.after(this.#lineEnd);
        }
    }
}
