// The notes under a result: what a learner checking it by hand may find
// surprising, said only where it applies.  The exact modulus beside a
// single-precision one is computed here, for the note alone, in integers:
// the printed digits are always the program's.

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

// The angle of a + bi in degrees, to three significant digits, computed
// for a note alone: the printed one is always the program's.
export const angleInDegrees = (a, b) => (Math.atan2(Number(b), Number(a)) * 180 / Math.PI).toPrecision(3);

// The notes for `result` (what readResult read), in the words of `words`
// (a language's notes).
export function resultNotes({ program, printed, a, b, modulus, angle }, words) {
    const notes = [];
    if (modulus !== undefined) {
        const decimals = modulus.length - modulus.indexOf(".") - 1;
        const exact = exactModulus(a, b, decimals);
        if (exact !== modulus) {
            notes.push(words.single(modulus, exact));
        }
    }
    // A printed -0.00 angle is a true negative angle, too small for two
    // decimals; dizidarodaz's -0.000 is a rounding residue of a zero.
    if (program === "trigform" && angle === "-0.00") {
        notes.push(words.smallNegativeAngle(angle, angleInDegrees(a, b)));
    }
    const negativeZero = printed.match(/-0\.0+(?![0-9])/);
    if (program === "dizidarodaz" && negativeZero !== null) {
        notes.push(words.negativeZero(negativeZero[0]));
    }
    if (angle !== undefined && angle.endsWith("nan")) {
        notes.push(words.nan);
    }
    return notes;
}
