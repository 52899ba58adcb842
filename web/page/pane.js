// A pane of the page, <section data-program="NAME">: it wires its
// program's runs (runner.js) to its terminal (terminal.js), its status and
// the view of the latest result (result-view.js), in the visitor's
// language (language.js).
import { linkTo } from "./links.js";
import { readResult } from "./results.js";
import { ResultView } from "./result-view.js";
import { Runner, interruptedStatus } from "./runner.js";
import { Terminal } from "./terminal.js";

export class Pane {
    #runs = 0;
    #linked = undefined;  // a link's line, typed when the program next waits
    #status = null;       // the status, as a function of the language's words

    constructor(section, language) {
        this.section = section;
        this.language = language;
        this.name = section.dataset.program;
        const part = (name) => section.querySelector(`.${name}`);
        Object.assign(this, { help: part("help"), statusText: part("status-text"), again: part("run-again"),
                              copy: part("copy"), link: part("link"), announcement: part("announcement") });
        this.terminal = new Terminal(section, {
            lines: (lines) => this.#lines(lines),
            chunk: (text) => this.runner.deliver(text),
            interrupt: () => this.runner.interrupt(),
        });
        this.runner = new Runner(this.name, {
            started: () => this.#started(),
            written: (stream, text) => this.terminal.show(text),
            waiting: () => this.#waiting(),
            ended: (outcome) => this.#ended(outcome),
            failed: (error) => {
                this.#setStatus("failed", (t) => t.status.failed(this.name, error.message));
                console.error(error);
            },
            notLoaded: (error) => this.#notLoaded(error),
        });
        this.view = new ResultView(section);
        for (const event of ["focusin", "pointerdown"]) {
            this.terminal.element.addEventListener(event, () => this.runner.load());
        }
        this.again.addEventListener("click", () => {
            this.runner.start();
            this.terminal.focus();
        });
        this.copy.addEventListener("click", () => {
            navigator.clipboard.writeText(this.terminal.text).catch((error) => console.error(error));
        });
        this.#setStatus("loading", (t) => t.status.loading);
    }

    // Every text of the pane, in the visitor's language.
    translate() {
        const t = this.language.words();
        this.help.textContent = t.programs[this.name];
        this.terminal.label(t.input(this.name));
        this.again.textContent = t.runAgain;
        this.copy.textContent = t.copy;
        this.link.textContent = t.link;
        this.view.download.textContent = t.downloadPicture;
        this.statusText.textContent = this.#status(t);
        if (this.result !== undefined) {
            this.view.show(this.result, t);
        }
    }

    // A link's line, typed when the program next waits for input: in the
    // run in progress, or else in a new one.
    typeLink(line) {
        this.#linked = line;
        this.section.scrollIntoView();
        this.terminal.focus();
        this.runner.load();
        if (this.section.dataset.state === "waiting") {
            this.#waiting();
        } else if (this.section.dataset.state === "ended") {
            this.runner.start();
        }
    }

    // Lines sent: after a run has ended they are typed ahead for the next
    // one, which starts at once; Enter on an empty line just starts it.
    #lines(lines) {
        const startsRun = !this.runner.running && this.runner.loaded;
        if (!(startsRun && lines.length === 1 && lines[0] === "")) {
            for (const line of lines) {
                this.runner.deliver(`${line}\n`);
            }
        }
        if (startsRun) {
            this.runner.start();
        }
    }

    #started() {
        if (this.#runs > 0) {
            this.terminal.show(`${this.terminal.text.endsWith("\n") ? "" : "\n"}$ ${this.name}\n`);
        }
        this.#runs += 1;
        this.link.hidden = true;
        this.again.hidden = true;
        delete this.section.dataset.exitStatus;
        this.#setStatus("running", (t) => t.status.running);
    }

    #waiting() {
        this.#setStatus("waiting", (t) => t.status.waiting);
        if (this.#linked !== undefined) {
            const line = this.#linked;
            this.#linked = undefined;
            this.terminal.type(line);
        }
    }

    #ended({ status, stdout, stderr, input, result }) {
        const t = this.language.words();
        this.section.dataset.exitStatus = String(status);
        this.again.hidden = false;
        if (status === 0) {
            this.#setStatus("ended", (w) => `${w.status.finished(status)} ${w.status.again}`);
            this.announcement.textContent = result;
            this.result = readResult(this.name, stdout, input);
            this.view.show(this.result, t);
            this.view.bringIntoView(this.terminal.element);
        } else {
            // The program's message is its own, never translated.
            const message = stderr.trim().replace(`${this.name}: `, "");
            const outcome = (w) => (status === interruptedStatus ? w.status.interrupted(status)
                                                                  : w.status.error(message, status));
            this.#setStatus("ended", (w) => `${outcome(w)} ${w.status.again}`);
            this.announcement.textContent = outcome(t);
            this.result = null;
            this.view.show(null, t);
        }
        const link = linkTo(this.name, input);
        this.link.hidden = link === null;
        this.link.href = link ?? "";
    }

    #notLoaded(error) {
        if (typeof WebAssembly !== "object") {
            this.#setStatus("failed", (t) => t.status.noWebAssembly);
        } else {
            this.#setStatus("failed", (t) => t.status.notLoaded(this.name, error.message));
            console.error(error);
        }
    }

    // The pane's state, and its status as a function of the words of the
    // visitor's language.
    #setStatus(state, text) {
        this.section.dataset.state = state;
        this.#status = text;
        this.statusText.textContent = text(this.language.words());
    }
}
