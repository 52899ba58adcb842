// A pane of the page, <section data-program="NAME">: it wires its
// program's runs (runner.js) to its terminal (terminal.js), its status and
// the view of the latest result (result-view.js) and its working
// (working.js), in the visitor's language (language.js).  What only a
// result needs, the program's module (programs.js) and the views, the
// pane loads once its first prompt shows, so that nothing of it holds the
// prompts back.
import { interruptedStatus } from "../wasi/program-run.js";
import { Announcer } from "./announcer.js";
import { copyText } from "./clipboard.js";
import { linkTo } from "./links.js";
import { readResult } from "./results.js";
import { Runner } from "./runner.js";
import { Status } from "./status.js";
import { defaultLanguage } from "./texts.js";
import { Terminal } from "./terminal.js";

// Copy: the transcript, and the working where it is open, to the
// clipboard, or, where the browser lets no page copy, the transcript
// selected for the visitor to copy.
async function copyTranscript(terminal, working, status) {
    const text = (working?.text ?? null) === null ? terminal.text : `${terminal.text}\n\n${working.text}`;
    if (await copyText(text)) {
        status.notice((t) => t.copied);
    } else {
        window.getSelection().selectAllChildren(terminal.element.querySelector(".transcript"));
        status.notice((t) => t.selectedToCopy);
    }
}

// Link copies the run's address, which a page opened from a file does not
// have.
async function copyLink(event, link, status) {
    event.preventDefault();
    const address = new URL(link.getAttribute("href"), window.location.href).href;
    if (window.location.protocol === "file:") {
        status.notice((t) => t.noAddress);
    } else {
        const copied = await copyText(address);
        status.notice((t) => (copied ? t.linkCopied : t.linkToCopy(address)));
    }
}

// The pane's parts' words, in the words `t` of the visitor's language.
function nameParts(pane, t) {
    pane.terminal.label(t.input(pane.name));
    pane.stop.textContent = t.stop;
    pane.again.textContent = t.runAgain;
    pane.copy.textContent = t.copy;
    pane.link.textContent = t.link;
    pane.download.textContent = t.downloadPicture;
}

export class Pane {
    #linked = undefined;  // a link's line, typed when the program next waits
    #resultKept = true;  // the latest result copied, linked or downloaded, or none
    #runAgain = false;  // Run again stopped the run, and starts the next once it has ended
    // Whether the visitor has come to this pane: until then its prompts are
    // not announced, so that the page's three are not read out at once on
    // load; the first describes the line, which the visitor hears there.
    #inUse = false;

    #results = null;  // the program's module and the views of its results, once loaded

    // The pane `section` of the program `name`, in `language`.
    constructor(section, language, name) {
        this.section = section;
        this.language = language;
        this.name = name;
        const part = (name) => section.querySelector(`.${name}`);
        this.download = part("download");
        this.announcer = new Announcer(section, language);
        this.status = new Status(section, language, this.announcer);
        Object.assign(this, { help: part("help"), stop: part("stop"), again: part("run-again"),
                              copy: part("copy"), link: part("link") });
        this.terminal = new Terminal(section, {
            lines: (lines) => this.#lines(lines),
            chunk: (text) => {
                this.announcer.sent();
                this.runner.deliver(text);
            },
            // Ctrl-C after the run has ended does nothing to the result,
            // unless another was about to start with what was typed ahead.
            interrupt: () => {
                const interrupts = this.status.state !== "ended" || this.runner.running;
                this.runner.interrupt();
                return interrupts;
            },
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
        for (const event of ["focusin", "pointerdown"]) {
            this.terminal.element.addEventListener(event, () => {
                this.#inUse = true;
                this.runner.load();
            });
        }
        // Stop does what Ctrl-C does; Run again stops a run under way and
        // starts the next, for a finger that has no Ctrl-C.
        this.stop.addEventListener("click", () => {
            this.terminal.interrupt();
            this.terminal.line.focus();
        });
        this.again.addEventListener("click", () => {
            if (this.runner.running) {
                this.#runAgain = true;
                this.terminal.interrupt();
            } else {
                this.runner.start();
            }
            this.terminal.line.focus();
        });
        this.copy.addEventListener("click", () => {
            this.#resultKept = true;
            copyTranscript(this.terminal, this.working, this.status);
        });
        this.link.addEventListener("click", (event) => {
            this.#resultKept = true;
            copyLink(event, this.link, this.status);
        });
        for (const download of [this.download, part("download-working")]) {
            download.addEventListener("click", () => { this.#resultKept = true; });
        }
        // The line exists from now on, and keeps what is typed: a click on
        // the terminal before it did brings the keys here.
        this.status.set("loading", (t) => t.status.typeAhead);
        if (this.terminal.element.contains(document.activeElement)) {
            this.terminal.line.focus();
        }
    }

    // Whether leaving the page would lose the visitor's work here: a line
    // being typed, a dialogue under way, or a result that has not been
    // copied, linked or downloaded.
    get wouldLoseWork() {
        return this.terminal.line.value !== "" || (this.runner.running && !this.runner.fresh) || !this.#resultKept;
    }

    // The program's module and the views of its results, loaded once; a
    // load that fails (the network gone, the page left) is made again
    // when next they are needed.
    #loadResults() {
        this.#results ??= import("./result-parts.js")
            .then(async ({ loadProgram, ResultView, WorkingView }) => [await loadProgram(this.name), ResultView, WorkingView])
            .then(([program, ResultView, WorkingView]) => {
                this.program = program;
                this.view = new ResultView(this.section, program);
                this.working = new WorkingView(this.section, program,
                                               () => ({ transcript: this.terminal.text, picture: this.view.pictureFile }));
            }, (error) => {
                this.#results = null;
                throw error;
            });
        return this.#results;
    }

    // Every text of the pane, in the visitor's language: the program's
    // description and its result's words once its module is there (the
    // page holds the description in its default language).
    translate() {
        const t = this.language.words();
        nameParts(this, t);
        this.status.translate();
        if (this.program !== undefined || this.language.code !== defaultLanguage) {
            this.#loadResults().then(() => {
                const { code } = this.language;
                this.help.textContent = this.program.words[code].description;
                if (this.result !== undefined) {
                    this.view.show(this.result, code);
                    this.working.show(this.result, code);
                }
            }, () => {
                // Words that stay as they were until a result brings them.
            });
        }
    }

    // A link's text, typed when the program next waits for input: in the
    // run in progress if it has had none yet, or else in a new one, which
    // the transcript shows starting after ^C.
    typeLink(text) {
        this.#inUse = true;
        this.#linked = text;
        this.section.scrollIntoView();
        this.terminal.line.focus();
        this.runner.load();
        if (this.status.state === "waiting" && this.runner.fresh && this.terminal.line.value === "") {
            this.#waiting();
        } else if (this.runner.running) {
            this.terminal.cancelLine();
            this.runner.interrupt();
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
        this.terminal.newRun(this.name);
        this.link.hidden = true;
        this.stop.disabled = false;
        this.again.disabled = false;
        this.status.set("running", (t) => t.status.running);
    }

    #waiting() {
        this.#loadResults().catch(() => {
            // Loaded again for the result.
        });
        this.status.set("waiting", (t) => t.status.waiting);
        const prompt = this.announcer.unannounced;
        if (this.#inUse) {
            this.announcer.now();
        } else {
            this.announcer.forget();
        }
        if (prompt.trim() !== "") {
            this.terminal.describe(prompt.trim().split("\n").at(-1));
        }
        if (this.#linked !== undefined) {
            const line = this.#linked;
            this.#linked = undefined;
            this.terminal.type(line);
        }
    }

    // A run ended; `more` runs follow at once, with what was typed ahead,
    // and only the last of them shows its picture at once and brings it
    // into view.  Its result is read once the program's module is there.
    async #ended({ status, stdout, stderr, input, more }) {
        try {
            await this.#loadResults();
        } catch (error) {
            this.status.failed((t) => t.status.notLoaded(this.name, error.message), error);
            return;
        }
        const t = this.language.words();
        if (status === interruptedStatus) {
            this.announcer.say(t.status.interrupted());
        } else {
            this.announcer.now();
        }
        this.stop.disabled = !more;
        this.terminal.endLine();
        this.terminal.describe("");
        // The buttons first, so that the picture is brought into view where
        // it stays.
        const link = linkTo(this.name, input);
        this.link.hidden = link === null;
        this.link.href = link ?? "";
        if (status === 0) {
            this.status.set("ended", (w) => `${w.status.finished()} ${w.status.again}`, status);
            this.result = readResult(this.program, stdout, input);
            this.#resultKept = false;
            if (more) {
                this.view.showSoon(this.result, this.language.code);
            } else {
                this.view.show(this.result, this.language.code);
                this.working.show(this.result, this.language.code);
                this.view.bringIntoView(this.terminal.element);
            }
        } else {
            // The program's message is its own, never translated, and
            // Czech.
            const message = { lang: "cs", text: stderr.trim().replace(`${this.name}: `, "") };
            const outcome = (w) => (status === interruptedStatus ? w.status.interrupted() : w.status.error(message));
            this.status.set("ended", (w) => [outcome(w), " ", w.status.again], status);
            this.result = null;
            this.view.show(null, this.language.code);
            this.working.show(null, this.language.code);
        }
        // A link or Run again that ended this run starts the next.
        if (this.#linked !== undefined || this.#runAgain) {
            this.#runAgain = false;
            this.runner.start();
        }
    }
}
