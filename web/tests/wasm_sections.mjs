#!/usr/bin/env node
// Checks that each WebAssembly file given holds no debug information: no
// custom section whose name starts with ".debug", and no "name" section.
//
//   node wasm_sections.mjs FILE.wasm...
import { readFileSync } from "node:fs";

// The unsigned LEB128 number at `at` in `bytes`, and where it ends.
function leb128(bytes, at) {
    let value = 0, shift = 0, byte;
    do {
        byte = bytes[at];
        at += 1;
        value += (byte & 0x7f) * 2 ** shift;
        shift += 7;
    } while (byte & 0x80);
    return [value, at];
}

// The names of the custom sections of the module in `bytes`.
function customSections(bytes) {
    if (bytes.readUInt32BE(0) !== 0x0061736d) {
        throw new Error("not a WebAssembly module");
    }
    const names = [];
    for (let at = 8; at < bytes.length;) {
        const id = bytes[at];
        const [size, start] = leb128(bytes, at + 1);
        if (id === 0) {
            const [length, nameStart] = leb128(bytes, start);
            names.push(bytes.subarray(nameStart, nameStart + length).toString("utf8"));
        }
        at = start + size;
    }
    return names;
}

let failed = false;
for (const file of process.argv.slice(2)) {
    const names = customSections(readFileSync(file));
    const debug = names.filter((name) => name.startsWith(".debug") || name === "name");
    console.log(`${file}: custom sections ${JSON.stringify(names)}`);
    if (debug.length > 0) {
        console.error(`${file} holds debug information: ${debug.join(", ")}`);
        failed = true;
    }
}
process.exit(failed ? 1 : 0);
