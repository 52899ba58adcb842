#!/usr/bin/env node
// The working under a result, for a table of inputs: every value that it
// shows against a computation of the test's own (JavaScript's correctly
// rounded square root and division, exact arithmetic in BigInt), and its
// printed digits against the native program's output.  The program's
// values come from the page's module, as on the page.
//
//   NATIVE_PROGRAM_DIR=build/test/bin node working_values.mjs PROGRAMS.wasm
import assert from "node:assert/strict";
import { spawnSync } from "node:child_process";
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { test } from "node:test";
import { exactArgument, exactDecimal, exactModulus } from "../page/exact.js";
import { plainText } from "../page/notation.js";
import { loadProgram } from "../page/programs.js";
import { readResult } from "../page/results.js";
import { texts } from "../page/texts.js";

const [programsModule] = process.argv.slice(2);
const nativeDir = process.env.NATIVE_PROGRAM_DIR;
const module = await WebAssembly.compile(readFileSync(programsModule));
const none = Object.fromEntries(WebAssembly.Module.imports(module).map(({ name }) => [name, () => 52]));
const { exports: math } = await WebAssembly.instantiate(module, { wasi_snapshot_preview1: none });

// The inputs: the README's examples, the extremes, parts beyond 2²⁴, each
// quadrant and axis, 0 + 0i, an angle that prints as -0.00, degenerate
// octagons and the opposite corners of the 32-bit range.
const inputs = {
    dizidarodaz: ["0 0 10 0", "2 3 5 3", "0 0 3 1", "1 1 1 1", "0 0 0 0", "-2147483648 2147483647 2147483647 -2147483648",
                  "-2147483648 -2147483648 2147483647 2147483647", "1000000 1000000 1000001 1000000"],
    cmodulus: ["3 4", "1000 1000", "1 64", "-3 -4", "0 0", "32767 32767", "2147483647 2147483647",
               "-2147483648 -2147483648", "16777217 1", "46340 -1"],
    trigform: ["3 4", "-3 4", "-3 -4", "3 -4", "-5 -1", "5 0", "-1 0", "0 5", "0 -5", "0 0", "46340 -1", "-46340 -1",
               "12 576", "16777217 3", "2147483647 2147483647", "2147483647 -2147483648", "-2147483648 -1"],
};

// What the native program printed for `input`, and its result as the page
// reads it.
function nativeResult(program, input) {
    const run = spawnSync(join(nativeDir, program), [], { input: `${input}\n`, encoding: "utf8" });
    assert.equal(run.status, 0, run.stderr);
    return readResult(loadedPrograms[program], run.stdout, input);
}

const loadedPrograms = Object.fromEntries(await Promise.all(Object.keys(inputs).map(async (name) =>
    [name, await loadProgram(name)])));

// `exact` (a decimal's text) rounded to `decimals`, halves to the even
// digit, as printf rounds.
function printfRounded(exact, decimals) {
    const negative = exact.startsWith("-");
    const [whole, fraction = ""] = exact.replace("-", "").split(".");
    const digits = BigInt(whole + fraction.padEnd(decimals, "0").slice(0, decimals));
    const rest = fraction.slice(decimals);
    const half = rest === "" ? 0 : rest[0] > "5" || (rest[0] === "5" && /[1-9]/.test(rest.slice(1))) ? 1
        : rest[0] === "5" ? 0.5 : 0;
    const kept = half === 1 || (half === 0.5 && digits % 2n === 1n) ? digits + 1n : digits;
    const text = kept.toString().padStart(decimals + 1, "0");
    const written = decimals === 0 ? text : `${text.slice(0, -decimals)}.${text.slice(-decimals)}`;
    return negative ? `-${written}` : written;
}

// The working's steps, each as plain text (a table's rows as lines).
const stepsText = (steps) => steps.map((step) => (Array.isArray(step) ? plainText(step)
    : step.rows.map((cells) => cells.map(plainText).join(" | ")).join("\n"))).join("\n");
const minus = (text) => String(text).replace(/^-/, "−");

for (const code of Object.keys(texts)) {
    for (const [program, table] of Object.entries(inputs)) {
        test(`${program}: the working of each input, against its own sums and the program's digits, ${code}`, () => {
            const problems = [];
            for (const input of table) {
                const result = nativeResult(program, input);
                const steps = loadedPrograms[program].working(result, math, texts[code].working, code);
                const text = stepsText(steps);
                const expect = (what, shown) => {
                    if (!text.includes(shown)) {
                        problems.push(`${input}: the working lacks ${what}, ${shown}`);
                    }
                };
                if (program === "dizidarodaz") {
                    const [sx, sy, ax, ay] = input.split(" ").map(BigInt);
                    expect("v", `[${minus(ax - sx)}, ${minus(ay - sy)}]`);
                    // Each turned vector near the exact one, and each printed
                    // vertex as the program printed it.
                    const root = Math.SQRT1_2;
                    const cosSin = [[root, root], [0, 1], [-root, root], [-1, 0], [-root, -root], [0, -1], [root, -root]];
                    steps.at(-1).rows.forEach((row, k) => {
                        const [x, y] = plainText(row[1]).slice(1, -1).split(", ").map((n) => Number(n.replace("−", "-")));
                        const [c, s] = cosSin[k];
                        const [vx, vy] = [Number(ax - sx), Number(ay - sy)];
                        const [ex, ey] = [vx * c - vy * s, vx * s + vy * c];
                        const room = 1e-12 * Math.max(1, Math.hypot(vx, vy));
                        if (!(Math.abs(x - ex) <= room && Math.abs(y - ey) <= room)) {
                            problems.push(`${input}: ${result.vertices[k + 1].label}'s turn is [${x}, ${y}], not near [${ex}, ${ey}]`);
                        }
                        const vertex = result.vertices[k + 1];
                        if (!plainText(row[3]).startsWith(`[${vertex.x.text}, ${vertex.y.text}]`)) {
                            problems.push(`${input}: ${vertex.label} is shown printed as ${plainText(row[3])}`);
                        }
                        // The exact vertex to three decimals, near the one
                        // that doubles give, and the printed one remarked on
                        // where it differs.
                        const exact = plainText(row[2]).match(/≈ \[(.*), (.*)\]$/).slice(1).map((n) => n.replace("−", "-"));
                        [[exact[0], Number(sx) + ex, vertex.x.text], [exact[1], Number(sy) + ey, vertex.y.text]]
                            .forEach(([shown, near, printed]) => {
                                if (Math.abs(Number(shown) - near) > 0.0005 + 1e-9 * Math.abs(near)) {
                                    problems.push(`${input}: the exact ${vertex.label} is ${shown}, not near ${near}`);
                                }
                                const remarked = plainText(row[3]).includes(";");
                                const differs = printed !== shown && !(printed === "-0.000" && shown === "0.000") ||
                                    printed === "-0.000";
                                if (differs && !remarked) {
                                    problems.push(`${input}: ${vertex.label} printed ${printed} beside ${shown}, unremarked`);
                                }
                            });
                    });
                    continue;
                }
                const [a, b] = input.split(" ").map(BigInt);
                const sum = a * a + b * b;
                const root = Math.sqrt(Number(sum));
                expect("the sum of squares", minus(sum));
                expect("the root in double precision", minus(root));
                expect("the root held in single precision", minus(exactDecimal(Math.fround(root))));
                expect("the printed modulus", result.modulus.text);
                const decimals = program === "cmodulus" ? 6 : 2;
                const differs = exactModulus(a, b, decimals) !== result.modulus.text;
                if (differs !== /24 bit/.test(text)) {
                    problems.push(`${input}: single precision's 24 bits ${differs ? "unsaid" : "said"}`);
                }
                if (printfRounded(exactDecimal(Math.fround(root)), decimals) !== result.modulus.text) {
                    problems.push(`${input}: ${result.modulus.text} is not the float's digits`);
                }
                if (program === "trigform" && a !== 0n) {
                    const [fa, fb] = [Math.fround(Number(a)), Math.fround(Number(b))];
                    const quotient = fb / fa;
                    expect("the quotient", `= ${minus(quotient)}`);
                    // The arctangent in degrees within a few ulps of the
                    // exact one of the quotient, p / 2^k.
                    const shownAngle = Number(text.match(/arctan \S+ (?:[+−] 180° )?≈ (\S+)°/)[1].replace("−", "-"));
                    let [p, k] = [quotient, 0];
                    while (!Number.isInteger(p)) {
                        [p, k] = [p * 2, k + 1];
                    }
                    const exactAtan = Number(exactArgument(2n ** BigInt(k), BigInt(p), 12));
                    if (Math.abs(shownAngle - exactAtan) > 1e-6) {
                        problems.push(`${input}: arctan ${quotient} shown as ${shownAngle}°, exactly ${exactAtan}°`);
                    }
                    expect("the printed angle", `: ${result.angle.text}`);
                }
            }
            assert.deepEqual(problems, []);
        });
    }
}
