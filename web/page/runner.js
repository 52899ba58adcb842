// A pane's program and its runs: compiled once, from the page itself (the
// single file carries the programs in base64) or fetched from the site,
// one module for all of them, which each pane runs under its program's
// name; started anew after each end, each run in a task of its own, so
// that the page stays responsive through a paste of many exercises; and
// given what is typed, or keeping it for the next run, as typed ahead: so
// is what is typed before the program has loaded, and what a run did not
// read.
import { ProgramRun, interruptedStatus } from "../wasi/program-run.js";
import { nextTask } from "./next-task.js";

const encoder = new TextEncoder();
const decoder = new TextDecoder();

// The programs' module, compiled once for all the panes: from the page
// (#programs), or from the site's file that the page names, which the
// page's head has had compiled as it arrived where the browser can
// (programs-early.js).
let compiled = null;
export function compilePrograms() {
    compiled ??= (async () => {
        const early = await window.compiledPrograms;
        if (early) {
            return early;
        }
        const embedded = document.getElementById("programs");
        if (embedded !== null) {
            const text = atob(embedded.textContent.trim());
            const bytes = new Uint8Array(text.length);
            for (let i = 0; i < text.length; i += 1) {
                bytes[i] = text.charCodeAt(i);
            }
            return WebAssembly.compile(bytes);
        }
        const file = document.querySelector("meta[name=programs]").content;
        const response = await fetch(file);
        if (!response.ok) {
            throw new Error(`${file}: ${response.status} ${response.statusText}`);
        }
        return WebAssembly.compile(await response.arrayBuffer());
    })();
    return compiled;
}

export class Runner {
    #loading = null;
    #module = null;
    #run = null;
    #starting = null;  // what cancels the next run, which starts in a task of its own
    #typedAhead = [];  // chunks for the next run

    // The program `name`, which tells `handlers` how its runs go:
    // started(), written(stream, text), waiting(), ended(outcome) with
    // { status, stdout, stderr, input, more }, where `more` says that
    // another run follows at once with what was typed ahead, which may
    // return a promise of its end, failed(error), and notLoaded(error).
    constructor(name, handlers) {
        this.name = name;
        this.handlers = handlers;
    }

    get loaded() {
        return this.#module !== null;
    }

    // Whether a run is under way, or about to start.
    get running() {
        return this.#run !== null || this.#starting !== null;
    }

    // Whether the run in progress has been given anything yet.
    get fresh() {
        return this.#run !== null && !this.#given;
    }

    #given = false;

    // Compiles the programs, once for all the panes, and starts this one.
    load() {
        this.#loading ??= compilePrograms().then((module) => {
            this.#module = module;
            this.start();
        }, (error) => this.handlers.notLoaded(error));
        return this.#loading;
    }

    // A new run, given what was typed ahead, in the next task; none while
    // one runs.
    start() {
        if (this.#module === null || this.running) {
            return;
        }
        this.#starting = nextTask(() => {
            this.#starting = null;
            this.#begin();
        });
    }

    #begin() {
        const output = { stdout: "", stderr: "" };
        const run = new ProgramRun(this.#module, this.name, (stream, bytes) => {
            const text = decoder.decode(bytes);
            output[stream] += text;
            this.handlers.written(stream, text);
        }, () => this.handlers.waiting());
        this.#run = run;
        this.#given = this.#typedAhead.length > 0;
        this.handlers.started();
        for (const chunk of this.#typedAhead.splice(0)) {
            run.deliver(chunk);
        }
        run.run().then((status) => this.#ended(run, status, output), (error) => {
            this.#run = null;
            this.handlers.failed(error);
        });
    }

    // A chunk from the keyboard: to the run, or kept for the next one.
    deliver(text) {
        const chunk = encoder.encode(text);
        if (this.#run === null) {
            this.#typedAhead.push(chunk);
        } else {
            this.#run.deliver(chunk);
            this.#given = true;
        }
    }

    // Ctrl-C: the run ends at its next read, however much it was given,
    // and what was typed ahead goes.  A run that was about to start with
    // it never starts, and ends as interrupted, as a shell's next command
    // does.
    interrupt() {
        this.#typedAhead = [];
        if (this.#starting !== null) {
            this.#starting();
            this.#starting = null;
            queueMicrotask(() => this.handlers.ended({ status: interruptedStatus, stdout: "", stderr: "", input: "",
                                                       more: false }));
        }
        this.#run?.interrupt();
    }

    // The run ended: the next starts with what was typed ahead, as at a
    // terminal, once the pane has taken this one's end (ended() may take a
    // moment: a promise), unless Ctrl-C took what was typed ahead meanwhile.
    async #ended(run, status, { stdout, stderr }) {
        this.#run = null;
        if (status !== interruptedStatus) {
            this.#typedAhead.unshift(...run.unread);
        }
        await this.handlers.ended({ status, stdout, stderr, input: run.input, more: this.#typedAhead.length > 0 });
        if (this.#typedAhead.length > 0) {
            this.start();
        }
    }
}
