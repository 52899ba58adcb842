// A pane of the page, <section data-program="NAME">: it wires its
// program's runs (runner.js) to its terminal (terminal.js), its status and
// the view of the latest result (result-view.js), in the visitor's
// language (language.js).
import { Announcer } from "./announcer.js";
import { copyText } from "./clipboard.js";
import { linkTo } from "./links.js";
import { readResult } from "./results.js";
import { ResultView } from "./result-view.js";
import { Runner, interruptedStatus } from "./runner.js";
import { Status } from "./status.js";
import { Terminal } from "./terminal.js";

// Copy: the transcript to the clipboard, or, where the browser lets no
// page copy, selected for the visitor to copy.
async function copyTranscript(terminal, status) {
    if (await copyText(terminal.text)) {
        status.notice((t) => t.copied);
    } else {
        window.getSelection().selectAllChildren(terminal.element.querySelector(".transcript"));
        status.notice((t) => t.selectedToCopy);
    }
}

export class Pane {
    #runs = 0;
    #linked = undefined;  // a link's line, typed when the program next waits

    constructor(section, language) {
        this.section = section;
        this.language = language;
        this.name = section.dataset.program;
        const part = (name) => section.querySelector(`.${name}`);
        this.status = new Status(section, language);
        Object.assign(this, { help: part("help"), again: part("run-again"),
                              copy: part("copy"), link: part("link") });
        this.announcer = new Announcer(section, language);
        this.terminal = new Terminal(section, {
            lines: (lines) => this.#lines(lines),
            chunk: (text) => {
                this.announcer.sent();
                this.runner.deliver(text);
            },
            interrupt: () => this.runner.interrupt(),
        });
        this.runner = new Runner(this.name, {
            started: () => this.#started(),
            written: (stream, text) => {
                this.terminal.show(text);
                this.announcer.heard(text);
            },
            waiting: () => this.#waiting(),
            ended: (outcome) => this.#ended(outcome),
            failed: (error) => this.status.failed((t) => t.status.failed(this.name, error.message), error),
            notLoaded: (error) => this.status.failed(typeof WebAssembly !== "object" ? (t) => t.status.noWebAssembly
                : (t) => t.status.notLoaded(this.name, error.message), error),
        });
        this.view = new ResultView(section);
        for (const event of ["focusin", "pointerdown"]) {
            this.terminal.element.addEventListener(event, () => this.runner.load());
        }
        this.again.addEventListener("click", () => {
            this.runner.start();
            this.terminal.focus();
        });
        this.copy.addEventListener("click", () => copyTranscript(this.terminal, this.status));
        // A page opened from a file has no address that another could open.
        this.link.addEventListener("click", (event) => {
            if (window.location.protocol === "file:") {
                event.preventDefault();
                this.status.notice((t) => t.noAddress);
            }
        });
        this.status.set("loading", (t) => t.status.loading);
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
        this.status.translate();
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
        if (this.status.state === "waiting") {
            this.#waiting();
        } else if (this.status.state === "ended") {
            this.runner.start();
        }
    }

    // Lines sent: after a run has ended they are typed ahead for the next
    // one, which starts at once; Enter on an empty line just starts it.
    #lines(lines) {
        this.announcer.sent();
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
        this.status.set("running", (t) => t.status.running);
    }

    #waiting() {
        this.status.set("waiting", (t) => t.status.waiting);
        const prompt = this.announcer.now();
        if (prompt.trim() !== "") {
            this.terminal.describe(prompt.trim().split("\n").at(-1));
        }
        if (this.#linked !== undefined) {
            const line = this.#linked;
            this.#linked = undefined;
            this.terminal.type(line);
        }
    }

    #ended({ status, stdout, stderr, input }) {
        const t = this.language.words();
        if (status === interruptedStatus) {
            this.announcer.say(t.status.interrupted());
        } else {
            this.announcer.now();
        }
        this.section.dataset.exitStatus = String(status);
        this.again.hidden = false;
        // The buttons first, so that the picture is brought into view where
        // it stays.
        const link = linkTo(this.name, input);
        this.link.hidden = link === null;
        this.link.href = link ?? "";
        if (status === 0) {
            this.status.set("ended", (w) => `${w.status.finished()} ${w.status.again}`, status);
            this.result = readResult(this.name, stdout, input);
            this.view.show(this.result, t);
            this.view.bringIntoView(this.terminal.element);
        } else {
            // The program's message is its own, never translated.
            const message = stderr.trim().replace(`${this.name}: `, "");
            const outcome = (w) => (status === interruptedStatus ? w.status.interrupted() : w.status.error(message));
            this.status.set("ended", (w) => `${outcome(w)} ${w.status.again}`, status);
            this.result = null;
            this.view.show(null, t);
        }
    }
}
