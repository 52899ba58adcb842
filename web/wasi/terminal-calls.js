// The WASI calls of the page's programs, answered as a terminal answers
// them: their three streams are one terminal, a character device that can
// be read and written, not seeked; stdin reads what `read(size)` gives,
// and stdout and stderr go to `write(stream, bytes)`.  The programs call
// no others: their module's imports are these.
import { pollOneoff } from "./poll-oneoff.js";
import { errno, filetype } from "./preview1.js";
import { terminalRights } from "./terminal-rights.js";

// What ends a run: the program's exit, with its status.
export class ProgramExit {
    constructor(code) {
        this.code = code;
    }
}

const encoder = new TextEncoder();

// The imports of a run of the program `name` (its argv[0]) in the memory
// that `memory()` gives once it is instantiated; `waiting()` says how many
// bytes stdin holds.
export function terminalCalls(name, memory, { read, write, waiting }) {
    const view = () => new DataView(memory().buffer);
    const bytes = (at, length) => new Uint8Array(memory().buffer, at, length);
    const argument = encoder.encode(`${name}\0`);
    const terminal = (fd) => fd >= 0 && fd <= 2;
    // The buffers that the iovec array at `iovs` of `count` entries names.
    const buffers = (iovs, count) => Array.from({ length: count }, (_, i) =>
        bytes(view().getUint32(iovs + 8 * i, true), view().getUint32(iovs + 8 * i + 4, true)));
    return {
        args_sizes_get(count, size) {
            view().setUint32(count, 1, true);
            view().setUint32(size, argument.length, true);
            return errno.success;
        },
        args_get(argv, buffer) {
            view().setUint32(argv, buffer, true);
            bytes(buffer, argument.length).set(argument);
            return errno.success;
        },
        fd_fdstat_get(fd, at) {
            if (!terminal(fd)) {
                return errno.badf;
            }
            bytes(at, 24).fill(0);
            view().setUint8(at, filetype.characterDevice);
            view().setBigUint64(at + 8, terminalRights, true);
            return errno.success;
        },
        fd_filestat_get(fd, at) {
            if (!terminal(fd)) {
                return errno.badf;
            }
            bytes(at, 64).fill(0);
            view().setUint8(at + 16, filetype.characterDevice);
            return errno.success;
        },
        fd_read(fd, iovs, count, done) {
            if (fd !== 0) {
                return errno.badf;
            }
            const into = buffers(iovs, count);
            const data = read(into.reduce((total, buffer) => total + buffer.length, 0));
            let at = 0;
            for (const buffer of into) {
                const part = data.subarray(at, at + buffer.length);
                buffer.set(part);
                at += part.length;
            }
            view().setUint32(done, data.length, true);
            return errno.success;
        },
        fd_write(fd, iovs, count, done) {
            if (fd !== 1 && fd !== 2) {
                return errno.badf;
            }
            const parts = buffers(iovs, count);
            const data = new Uint8Array(parts.reduce((total, part) => total + part.length, 0));
            let at = 0;
            for (const part of parts) {
                data.set(part, at);
                at += part.length;
            }
            write(fd === 1 ? "stdout" : "stderr", data);
            view().setUint32(done, data.length, true);
            return errno.success;
        },
        fd_seek: () => errno.spipe,
        fd_close: () => errno.success,
        poll_oneoff: (...args) => pollOneoff(memory(), (fd) => (fd === 0 ? waiting() : 0), ...args),
        proc_exit(code) {
            throw new ProgramExit(code);
        },
    };
}
