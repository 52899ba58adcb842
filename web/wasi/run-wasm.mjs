#!/usr/bin/env node
// Runs a program built for wasm32-wasi as a console program runs:
//
//   node build/PRESET/web/wasi/run-wasm.mjs PROGRAM.wasm [ARGUMENTS...]
//
// (or build/PRESET/launcher): the build copies the web folder's tree
// beside the npm packages that it imports, which it installs there.
//
// The program's stdin, stdout and stderr are this process's own, read and
// written synchronously.  A read waits until input arrives, as a read at a
// terminal or from a pipe does (Node's own node:wasi fails one that finds a
// pipe empty); a write that fails is the program's to report, but one past
// a file-size limit, where SIGXFSZ would end a native program, ends the
// launcher with the status that a shell shows for that signal, 153; and
// the program's exit status is this process's.  A read that a signal
// interrupted is made again, and a non-blocking stdin is waited for.
import { readFileSync, readSync, writeSync, fstatSync } from "node:fs";
import { constants } from "node:os";
import { isatty } from "node:tty";
import { Fd, WASI, wasi } from "@bjorn3/browser_wasi_shim";
import { pollOneoff } from "./poll-oneoff.js";
import { terminalRights } from "./terminal-rights.js";

const pause = new Int32Array(new SharedArrayBuffer(4));

// What a failed call's Node error code is as a WASI errno.
const errnos = { EAGAIN: wasi.ERRNO_AGAIN, EBADF: wasi.ERRNO_BADF, EPIPE: wasi.ERRNO_PIPE,
                 ENOSPC: wasi.ERRNO_NOSPC };
const errno = (error) => errnos[error.code] ?? wasi.ERRNO_IO;

const everyRight = (1n << 30n) - 1n;

// One of this process's file descriptors, as the program's.
class HostFd extends Fd {
    constructor(fd) {
        super();
        this.fd = fd;
    }

    // What the descriptor is, as WASI names it.  A terminal has no rights
    // to seek or tell, which is how wasi-libc's isatty() knows it.
    describe() {
        const stat = fstatSync(this.fd);
        const terminal = isatty(this.fd);
        const filetype = terminal || stat.isCharacterDevice() ? wasi.FILETYPE_CHARACTER_DEVICE
                       : stat.isFile() ? wasi.FILETYPE_REGULAR_FILE
                       : stat.isDirectory() ? wasi.FILETYPE_DIRECTORY
                       : wasi.FILETYPE_UNKNOWN;
        const rights = terminal ? terminalRights : everyRight;
        return { stat, filetype, rights };
    }

    fd_fdstat_get() {
        try {
            const { filetype, rights } = this.describe();
            const fdstat = new wasi.Fdstat(filetype, 0);
            fdstat.fs_rights_base = rights;
            return { ret: wasi.ERRNO_SUCCESS, fdstat };
        } catch (error) {
            return { ret: errno(error), fdstat: null };
        }
    }

    fd_filestat_get() {
        try {
            const { stat, filetype } = this.describe();
            const filestat = new wasi.Filestat(BigInt(stat.ino), filetype, BigInt(stat.size));
            filestat.dev = BigInt(stat.dev);
            filestat.nlink = BigInt(stat.nlink);
            return { ret: wasi.ERRNO_SUCCESS, filestat };
        } catch (error) {
            return { ret: errno(error), filestat: null };
        }
    }

    fd_read(size) {
        const data = new Uint8Array(size);
        for (;;) {
            try {
                const got = readSync(this.fd, data, 0, size, null);
                return { ret: wasi.ERRNO_SUCCESS, data: data.subarray(0, got) };
            } catch (error) {
                // A signal interrupted the read (EINTR): read again.
                if (error.code === "EINTR") {
                    continue;
                }
                if (error.code !== "EAGAIN") {
                    return { ret: errno(error), data: new Uint8Array() };
                }
                Atomics.wait(pause, 0, 0, 5);  // nothing yet: wait, as a blocking read does
            }
        }
    }

    fd_write(data) {
        let written = 0;
        while (written < data.length) {
            try {
                written += writeSync(this.fd, data, written, data.length - written);
            } catch (error) {
                // Past a file-size limit a native program is ended by
                // SIGXFSZ, which Node.js ignores: the launcher ends with
                // the status that a shell shows for it.
                if (error.code === "EFBIG") {
                    process.exit(128 + constants.signals.SIGXFSZ);
                }
                if (error.code !== "EAGAIN") {
                    return { ret: errno(error), nwritten: written };
                }
                Atomics.wait(pause, 0, 0, 5);
            }
        }
        return { ret: wasi.ERRNO_SUCCESS, nwritten: written };
    }
}

const [path, ...args] = process.argv.slice(2);
if (path === undefined) {
    process.stderr.write("usage: run-wasm.mjs PROGRAM.wasm [ARGUMENTS...]\n");
    process.exit(2);
}
const program = new WASI([path, ...args], [], [new HostFd(0), new HostFd(1), new HostFd(2)]);
let memory = null;
// How much a descriptor holds Node.js cannot tell: 0.
const imports = { ...program.wasiImport, poll_oneoff: (...poll) => pollOneoff(memory, () => 0, ...poll) };
const { instance } = await WebAssembly.instantiate(readFileSync(path), { wasi_snapshot_preview1: imports });
memory = instance.exports.memory;
process.exitCode = program.start(instance);
