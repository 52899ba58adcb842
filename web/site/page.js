// Each pane of the page, <section data-program="NAME">, runs its program in
// a terminal, as at a Unix console, and draws what the program printed.
//
// The terminal edits a line as a terminal in canonical mode does: the text
// typed is echoed; Backspace takes back a character; Enter delivers the
// line with its line end; Ctrl-D delivers the text typed so far without
// one, or, at the start of a line, the end of the input.  Each delivery
// runs the program again on everything delivered (run-program.js), and the
// terminal shows what the run wrote beyond the previous one.
import { Terminal } from "@xterm/xterm";
import { FitAddon } from "@xterm/addon-fit";
import { runProgram } from "./run-program.js";
import { drawPicture } from "./picture.js";

const encoder = new TextEncoder();
const decoder = new TextDecoder();

const enter = "\r";
const line_feed = "\n";
const ctrl_d = "\x04";
const erase = ["\x7f", "\b"];

class Pane {
    constructor(section) {
        this.section = section;
        this.name = section.dataset.program;
        this.picture = section.querySelector("[data-testid=picture]");
        this.status = section.querySelector("[data-testid=status]");
        this.again = section.querySelector("[data-testid=run-again]");
        this.module = null;
        const host = section.querySelector("[data-testid=terminal]");
        this.terminal = new Terminal({
            rows: 24,
            convertEol: true,  // the programs end their lines with "\n" alone
            cursorBlink: true,
            fontFamily: "ui-monospace, 'DejaVu Sans Mono', Menlo, Consolas, monospace",
            fontSize: 14,
            screenReaderMode: true,
        });
        this.fit = new FitAddon();
        this.terminal.loadAddon(this.fit);
        this.terminal.open(host);
        this.host = host;
        this.fitColumns();
        new ResizeObserver(() => this.fitColumns()).observe(host);
        // Tab and Shift-Tab move the focus on, as everywhere else on the
        // page, so that the keyboard can leave the terminal.
        this.terminal.attachCustomKeyEventHandler((event) => event.key !== "Tab");
        this.terminal.onData((data) => this.typed(data));
        this.again.addEventListener("click", () => {
            this.start();
            this.terminal.focus();
        });
        this.start();
    }

    // As many columns as the pane's width holds, the rows kept.
    fitColumns() {
        const size = this.fit.proposeDimensions();
        if (size !== undefined && Number.isFinite(size.cols) && size.cols > 1) {
            this.terminal.resize(size.cols, this.terminal.rows);
        }
        this.host.dataset.columns = String(this.terminal.cols);
    }

    async load() {
        const response = await fetch(`programs/${this.name}.wasm`);
        if (!response.ok) {
            throw new Error(`programs/${this.name}.wasm: ${response.status} ${response.statusText}`);
        }
        this.module = await WebAssembly.compile(await response.arrayBuffer());
        this.run();
    }

    // A fresh run: an empty terminal and no input yet.
    start() {
        this.terminal.reset();
        this.chunks = [];
        this.line = "";
        this.shown = 0;
        this.ended = false;
        this.picture.toggleAttribute("hidden", true);
        this.again.hidden = true;
        this.status.textContent = "Running: type the numbers in the terminal, then Enter.";
        delete this.section.dataset.exitStatus;
        if (this.module !== null) {
            this.run();
        }
    }

    typed(data) {
        for (const key of data) {
            if (this.ended) {
                if (key === enter) {
                    this.start();
                }
                continue;
            }
            if (key === enter || key === line_feed) {
                this.terminal.write("\r\n");
                this.deliver(`${this.line}\n`);
            } else if (erase.includes(key)) {
                if (this.line.length > 0) {
                    this.line = this.line.slice(0, -1);
                    this.terminal.write("\b \b");
                }
            } else if (key === ctrl_d) {
                this.deliver(this.line);
            } else if (key >= " ") {
                this.line += key;
                this.terminal.write(key);
            }
        }
    }

    deliver(text) {
        this.line = "";
        this.chunks.push(encoder.encode(text));
        if (this.module !== null) {
            this.run();
        }
    }

    run() {
        const { writes, status } = runProgram(this.module, this.name, this.chunks);
        const output = new Uint8Array(writes.reduce((total, write) => total + write.data.length, 0));
        let at = 0;
        for (const write of writes) {
            output.set(write.data, at);
            at += write.data.length;
        }
        if (output.length > this.shown) {
            this.terminal.write(output.subarray(this.shown));
            this.shown = output.length;
        }
        if (status === null) {
            this.section.dataset.state = "waiting";
        } else {
            this.end(status, writes);
        }
    }

    end(status, writes) {
        this.ended = true;
        this.section.dataset.state = "ended";
        this.section.dataset.exitStatus = String(status);
        this.status.textContent = `${this.name} ended with exit status ${status}. ` +
            "Press Enter in the terminal, or the button, to run it again.";
        this.again.hidden = false;
        if (status === 0) {
            const printed = writes.filter((write) => write.stream === "stdout")
                .map((write) => decoder.decode(write.data)).join("");
            const typed = this.chunks.map((chunk) => decoder.decode(chunk)).join("");
            this.picture.toggleAttribute("hidden", !drawPicture(this.picture, this.name, printed, typed));
        }
    }
}

for (const section of document.querySelectorAll("section[data-program]")) {
    const pane = new Pane(section);
    pane.load().catch((error) => {
        pane.section.dataset.state = "failed";
        pane.status.textContent = `${pane.name} could not be loaded: ${error.message}`;
        console.error(error);
    });
}
