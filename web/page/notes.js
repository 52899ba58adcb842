// What the notes under a result share: a learner checking a modulus by
// hand may find its last digits surprising, and the note that says why
// gives the exact value beside the printed one, computed here, for the
// note alone, in integers: the printed digits are always the program's.
// Each program's own notes are its module's (programs/NAME.js).
import { texts } from "./texts.js";

// floor(sqrt(n)) of a BigInt n >= 0, by Newton's method from above.
function integerRoot(n) {
    if (n < 2n) {
        return n;
    }
    let x = 1n << BigInt(Math.ceil(n.toString(2).length / 2));
    for (;;) {
        const next = (x + n / x) >> 1n;
        if (next >= x) {
            return x;
        }
        x = next;
    }
}

// sqrt(a² + b²) of the integers written as `a` and `b`, rounded to the
// nearest multiple of 10^-decimals (never a tie: a root that is not an
// integer is irrational), written with that many decimals.
export function exactModulus(a, b, decimals) {
    const scaled = (BigInt(a) ** 2n + BigInt(b) ** 2n) * 10n ** BigInt(2 * decimals);
    let root = integerRoot(scaled);
    if ((2n * root + 1n) ** 2n <= 4n * scaled) {
        root += 1n;
    }
    const digits = root.toString().padStart(decimals + 1, "0");
    return decimals === 0 ? digits : `${digits.slice(0, -decimals)}.${digits.slice(-decimals)}`;
}

// The note on the modulus printed for a + bi (each a printed number), in
// the language `code`, where its digits are not the exact value's: none,
// or one.
export function modulusNotes(a, b, modulus, code) {
    const decimals = modulus.text.length - modulus.text.indexOf(".") - 1;
    const exact = exactModulus(a.text, b.text, decimals);
    return exact === modulus.text ? [] : [texts[code].notes.single(modulus.text, exact)];
}
