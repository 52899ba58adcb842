// What a terminal is to a WASI program: a character device that can be
// read and written, not seeked, which is how wasi-libc's isatty() tells a
// terminal.  The page's programs and the Node.js launcher's both show
// their terminals so.
import { rights } from "./preview1.js";

export const terminalRights = rights.fdRead | rights.fdWrite;
