// A pane's state (data-state, which the tests and the page's own code
// read), a run's exit status where it has ended (data-exit-status), and
// its status line, as a function of the words of the visitor's
// language, so that a switch of language writes it again; with one notice
// after it, the latest, until the status changes, which is announced.
// A status's words are a text, or a list of texts and of words in a
// language of their own, { lang, text }: the program's message, which is
// Czech in an English status too.

// `words` as the nodes of the status line.
const nodes = (words) => [words].flat(Infinity).map((part) => (typeof part === "string" ? document.createTextNode(part)
    : Object.assign(document.createElement("span"), { lang: part.lang, textContent: part.text })));

// `words` as plain text, as the announcement says them.
const plain = (words) => [words].flat(Infinity).map((part) => (typeof part === "string" ? part : part.text)).join("");

export class Status {
    #text = null;
    #notice = null;

    // The status of `section`, in `language`, whose notices `announcer`
    // announces.
    constructor(section, language, announcer) {
        this.section = section;
        this.language = language;
        this.announcer = announcer;
        this.element = section.querySelector(".status-text");
    }

    get state() {
        return this.section.dataset.state;
    }

    // `exitStatus`, where the program has ended, goes in the status's
    // title, for whoever wants the number.
    set(state, text, exitStatus = null) {
        this.section.dataset.state = state;
        if (exitStatus === null) {
            delete this.section.dataset.exitStatus;
        } else {
            this.section.dataset.exitStatus = String(exitStatus);
        }
        this.#text = text;
        this.#notice = null;
        this.exitStatus = exitStatus;
        this.translate();
    }

    // The program failed to load or to run: `text` says so, and the
    // browser's console has the error, unless there is no WebAssembly.
    failed(text, error) {
        this.set("failed", text);
        if (typeof WebAssembly === "object") {
            console.error(error);
        }
    }

    // A notice after the status, in place of the one before, announced.
    notice(text) {
        this.#notice = text;
        this.translate();
        this.announcer.say(plain(text(this.language.words())));
    }

    translate() {
        const t = this.language.words();
        this.element.replaceChildren(...nodes(this.#notice === null ? this.#text(t) : [this.#text(t), " ", this.#notice(t)]));
        if (this.exitStatus === null) {
            this.element.removeAttribute("title");
        } else {
            this.element.title = t.status.exitStatus(this.exitStatus);
        }
    }
}
