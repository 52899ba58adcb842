// The programs' own computations for the working under a result
// (working-exports.cpp): the functions that the programs' module exports,
// on an instance of its own, which the page never starts.  None of them
// makes a WASI call, so the calls that the module imports answer nothing.
import { compilePrograms } from "./runner.js";

let math = null;

export function workingMath() {
    math ??= compilePrograms().then((module) => {
        const none = Object.fromEntries(WebAssembly.Module.imports(module).map(({ name }) => [name, () => 52]));
        return WebAssembly.instantiate(module, { wasi_snapshot_preview1: none });
    }).then((instance) => instance.exports);
    return math;
}
