// The numbers of WASI's preview 1 that the page and the Node.js launcher
// use: its error codes, file types, rights and event types.
export const errno = { success: 0, badf: 8, inval: 28, spipe: 70 };
export const filetype = { characterDevice: 2 };
export const rights = { fdRead: 1n << 1n, fdWrite: 1n << 6n };
export const eventtype = { fdRead: 1 };
