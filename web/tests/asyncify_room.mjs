#!/usr/bin/env node
// Checks that each of the page's programs given leaves the room that the
// page keeps a suspended read's stack in (wasi/program-run.js): from
// asyncifyData, past its two words, to the program's data, which starts
// at the __global_base that it exports.  A read suspended in the
// programs saves 160 bytes at most (measured); a kilobyte is asked for.
//
//   node asyncify_room.mjs FILE.wasm...
import { readFileSync } from "node:fs";
import { asyncifyData } from "../wasi/program-run.js";

const needed = 1024;
let failed = false;
for (const file of process.argv.slice(2)) {
    const module = await WebAssembly.compile(readFileSync(file));
    // Imports that are never called: the program is not started.
    const imports = {};
    for (const { module: from, name } of WebAssembly.Module.imports(module)) {
        imports[from] = { ...imports[from], [name]: () => 0 };
    }
    const { exports } = await WebAssembly.instantiate(module, imports);
    const room = exports.__global_base.value - (asyncifyData + 8);
    console.log(`${file}: ${room} bytes for a suspended read's stack`);
    if (room < needed) {
        console.error(`${file} leaves ${room} bytes between the page's asyncifyData and its data, not ${needed}`);
        failed = true;
    }
}
process.exit(failed ? 1 : 0);
