// Runs one of the programs, built for wasm32-wasi, on the input typed so far.
//
// A page cannot block a read until the user types more.  But a program's
// output is a function of its input alone, so the page runs it again from
// the start on all the input typed so far each time a line is entered: the
// run ends where the program reads past that input, and the output up to
// there is the same as before plus whatever the new input brought.
import { Fd, WASI, wasi } from "@bjorn3/browser_wasi_shim";

// Thrown out of a read that finds no input typed yet, to end the run there.
class InputWanted extends Error {}

// The program's three streams are one terminal: character devices that can
// be read and written, not seeked, which is how wasi-libc's isatty() tells
// a terminal.  The programs then read stdin a chunk at a time, as a
// terminal delivers it.
const terminal_rights = BigInt(wasi.RIGHTS_FD_READ | wasi.RIGHTS_FD_WRITE);

class TerminalFd extends Fd {
    fd_fdstat_get() {
        const fdstat = new wasi.Fdstat(wasi.FILETYPE_CHARACTER_DEVICE, 0);
        fdstat.fs_rights_base = terminal_rights;
        return { ret: wasi.ERRNO_SUCCESS, fdstat };
    }

    fd_filestat_get() {
        const filestat = new wasi.Filestat(0n, wasi.FILETYPE_CHARACTER_DEVICE, 0n);
        return { ret: wasi.ERRNO_SUCCESS, filestat };
    }
}

// The keyboard: the chunks that the terminal delivered, each a line ended
// by Enter or the text that Ctrl-D sent; an empty chunk is the end of the
// input (Ctrl-D at the start of a line).  One read gives at most one chunk.
class Keyboard extends TerminalFd {
    constructor(chunks) {
        super();
        this.chunks = chunks;
        this.index = 0;
        this.offset = 0;
    }

    fd_read(size) {
        if (this.index === this.chunks.length) {
            throw new InputWanted();
        }
        const chunk = this.chunks[this.index];
        const data = chunk.slice(this.offset, this.offset + size);
        this.offset += data.length;
        if (this.offset === chunk.length) {
            this.index += 1;
            this.offset = 0;
        }
        return { ret: wasi.ERRNO_SUCCESS, data };
    }
}

// The screen, as stdout or stderr: every write kept in order, with the
// stream that it went to.
class Screen extends TerminalFd {
    constructor(stream, writes) {
        super();
        this.stream = stream;
        this.writes = writes;
    }

    fd_write(data) {
        this.writes.push({ stream: this.stream, data: data.slice() });
        return { ret: wasi.ERRNO_SUCCESS, nwritten: data.length };
    }
}

// Runs the compiled `module` as the program `name` on the input `chunks`
// (Uint8Arrays).  Returns the writes that it made, in order, and its exit
// status, or null for the status while it still asks for input.
export function runProgram(module, name, chunks) {
    const writes = [];
    const program = new WASI([name], [], [new Keyboard(chunks), new Screen("stdout", writes),
                                          new Screen("stderr", writes)]);
    const instance = new WebAssembly.Instance(module, { wasi_snapshot_preview1: program.wasiImport });
    try {
        return { writes, status: program.start(instance) };
    } catch (error) {
        if (error instanceof InputWanted) {
            return { writes, status: null };
        }
        throw error;
    }
}
