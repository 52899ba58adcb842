// Runs one of the programs, built for wasm32-wasi, as at a terminal in
// canonical mode: the program reads a chunk at a time as the terminal
// delivers it (a line with its line end, or the text that Ctrl-D sent; an
// empty chunk is the end of the input).
//
// A page cannot block in a read until the user types more.  So the build
// made the programs' reads suspendable (binaryen's Asyncify): a read that
// finds no chunk delivered yet unwinds the program, saving its stack, and
// once a chunk comes the program is rewound into the same read, which then
// returns it.  Each line costs the same, however many came before.
import { Chunks } from "./chunks.js";
import { ProgramExit, terminalCalls } from "./terminal-calls.js";

// Where a suspended program's stack is kept: from 1024, above the low
// kilobyte that the linker leaves alone anyway, to the start of the
// program's data, which the build moved up and exports as __global_base
// (web/CMakeLists.txt; tests/asyncify_room.mjs checks that the two leave
// room between them).  The first two words say where the saved stack
// ends and where the room for it does.
export const asyncifyData = 1024;

// What Ctrl-C ends a run with, as a shell shows a program that SIGINT
// ended.
export const interruptedStatus = 130;

// One run of the compiled `module` (the page's programs) as the program
// `name`; `write(stream, bytes)` gets each write to "stdout" or "stderr"
// as it happens, and `waiting()` is called each time the program waits for
// input.
export class ProgramRun {
    #keyboard = new Chunks();  // the chunks delivered and not yet read, and the bytes read
    #exports = null;
    #unwinding = false;
    #rewinding = false;
    #wake = null;
    #interrupted = false;

    constructor(module, name, write, waiting) {
        this.module = module;
        this.name = name;
        this.write = write;
        this.waiting = waiting;
    }

    // Delivers a chunk (a Uint8Array) to the program, which reads it when
    // it reads.
    deliver(chunk) {
        this.#keyboard.push(chunk);
        this.#wake?.();
    }

    // The chunks delivered that the program did not read.
    get unread() {
        return this.#keyboard.unread;
    }

    // All that the program read, as text.
    get input() {
        return this.#keyboard.text;
    }

    // Ends the run where it waits, or at its next read, however much it
    // was given, as Ctrl-C does at a terminal.
    interrupt() {
        this.#interrupted = true;
        this.#wake?.();
    }

    // Runs the program to its end: its exit status, or interruptedStatus
    // when it was interrupted.
    async run() {
        const calls = terminalCalls(this.name, () => this.#exports.memory, {
            read: (size) => this.#keyboard.take(size),
            write: this.write,
            waiting: () => this.#keyboard.waiting,
        });
        const imports = { ...calls };
        imports.fd_read = (fd, ...rest) => {
            if (this.#rewinding) {
                this.#exports.asyncify_stop_rewind();
                this.#rewinding = false;
            } else if (fd === 0 && (this.#keyboard.empty || this.#interrupted)) {
                const header = new Int32Array(this.#exports.memory.buffer, asyncifyData, 2);
                header[0] = asyncifyData + 8;
                header[1] = this.#exports.__global_base.value;
                this.#exports.asyncify_start_unwind(asyncifyData);
                this.#unwinding = true;
                return 0;
            }
            return calls.fd_read(fd, ...rest);
        };
        const instance = await WebAssembly.instantiate(this.module, { wasi_snapshot_preview1: imports });
        // Interrupted before it started, the program never runs, as at a
        // terminal a program that SIGINT ends first writes nothing.
        if (this.#interrupted) {
            return interruptedStatus;
        }
        this.#exports = instance.exports;
        for (;;) {
            const status = this.#enter();
            if (status !== null) {
                return status;
            }
            const idle = () => this.#keyboard.empty && !this.#interrupted;
            if (idle()) {
                this.waiting();  // which may deliver at once
            }
            if (idle()) {
                await new Promise((resolve) => { this.#wake = resolve; });
                this.#wake = null;
            }
            if (this.#interrupted) {
                return interruptedStatus;
            }
            this.#exports.asyncify_start_rewind(asyncifyData);
            this.#rewinding = true;
        }
    }

    // Runs the program on from its start or from where it waited: its exit
    // status, or null when it waits for input again.
    #enter() {
        try {
            this.#exports._start();
        } catch (error) {
            if (error instanceof ProgramExit) {
                return error.code;
            }
            throw error;
        }
        if (this.#unwinding) {
            this.#exports.asyncify_stop_unwind();
            this.#unwinding = false;
            return null;
        }
        return 0;
    }
}
