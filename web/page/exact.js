// Exact values, in integers (BigInt), for the notes and the working under
// a result: what a learner would get by hand, to the digits shown, beside
// what the program computed.  Never a program's value: those are the
// program's own (working-math.js).

// floor(sqrt(n)) of a BigInt n >= 0, by Newton's method from above.
export function integerRoot(n) {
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

// The BigInt n / 10^decimals written with that many decimals: -1234n, 2
// as "-12.34".
export function scaledText(n, decimals) {
    const digits = (n < 0n ? -n : n).toString().padStart(decimals + 1, "0");
    const written = decimals === 0 ? digits : `${digits.slice(0, -decimals)}.${digits.slice(-decimals)}`;
    return n < 0n ? `-${written}` : written;
}

// sqrt(n) of a BigInt n >= 0 rounded to the nearest multiple of
// 10^-decimals, as a BigInt scaled by 10^decimals (never a tie: a root
// that is not an integer is irrational).
export function roundedRoot(n, decimals) {
    const scaled = n * 10n ** BigInt(2 * decimals);
    const root = integerRoot(scaled);
    return (2n * root + 1n) ** 2n <= 4n * scaled ? root + 1n : root;
}

// sqrt(n) to `decimals` places cut off, not rounded, as a learner writes
// an irrational number before its "…".
export const cutRoot = (n, decimals) => scaledText(integerRoot(n * 10n ** BigInt(2 * decimals)), decimals);

// sqrt(a² + b²) of the integers written as `a` and `b`, rounded to
// `decimals` places, written with them.
export const exactModulus = (a, b, decimals) => scaledText(roundedRoot(BigInt(a) ** 2n + BigInt(b) ** 2n, decimals), decimals);

// The exact value of the double `x`, in full: every double is a binary
// fraction, and so a decimal one with a finite number of digits.
export function exactDecimal(x) {
    if (!Number.isFinite(x)) {
        return String(x);
    }
    const view = new DataView(new ArrayBuffer(8));
    view.setFloat64(0, x);
    const bits = view.getBigUint64(0);
    const negative = bits >> 63n === 1n && x !== 0;
    const exponent = Number((bits >> 52n) & 0x7ffn);
    let mantissa = bits & ((1n << 52n) - 1n);
    mantissa = exponent === 0 ? mantissa : mantissa | (1n << 52n);
    let power = (exponent === 0 ? 1 : exponent) - 1075;
    if (mantissa === 0n) {
        return "0";
    }
    while (power < 0 && (mantissa & 1n) === 0n) {
        mantissa >>= 1n;
        power += 1;
    }
    const text = power >= 0 ? (mantissa << BigInt(power)).toString()
        : scaledText(mantissa * 5n ** BigInt(-power), -power);
    return negative ? `-${text}` : text;
}

// The arctangent of the rational p / q (BigInt, q > 0), times 10^digits,
// cut off, by its series after halving the argument until it is small:
// atan(t) = 2 atan(t / (1 + sqrt(1 + t²))).
function scaledArctangent(p, q, digits) {
    const one = 10n ** BigInt(digits);
    let t = (p * one) / q;
    let doublings = 0n;
    while ((t < 0n ? -t : t) > one / 8n) {
        t = (t * one) / (one + integerRoot(one * one + t * t));
        doublings += 1n;
    }
    let sum = 0n;
    let term = t;
    const square = (t * t) / one;
    for (let k = 1n; term !== 0n; k += 2n) {
        sum += ((k & 3n) === 1n ? term : -term) / k;
        term = (term * square) / one;
    }
    return sum << doublings;
}

// π times 10^digits, cut off: 16 atan(1/5) − 4 atan(1/239).
const scaledPi = (digits) => 16n * scaledArctangent(1n, 5n, digits) - 4n * scaledArctangent(1n, 239n, digits);

// The BigInt n / 10^digits rounded to `decimals` places (nearest, halves
// away from zero), as a BigInt scaled by 10^decimals.
function rounded(n, digits, decimals) {
    const unit = 10n ** BigInt(digits - decimals);
    const magnitude = ((n < 0n ? -n : n) + unit / 2n) / unit;
    return n < 0n ? -magnitude : magnitude;
}

// The angle of a + bi, the integers `a` and `b` not both 0, in degrees,
// above -180 and at most 180, exactly but for its last of `digits`
// decimals: the argument that the program's rounds.
function scaledArgument(a, b, digits) {
    const guard = digits + 5;
    const [x, y] = [BigInt(a), BigInt(b)];
    const pi = scaledPi(guard);
    let radians;
    if (x === 0n) {
        radians = y > 0n ? pi / 2n : -pi / 2n;
    } else {
        // atan(y/x) with a quotient of size 1 at most, then its quadrant.
        const [p, q] = x < 0n ? [-y, -x] : [y, x];
        radians = (p < 0n ? -p : p) <= q ? scaledArctangent(p, q, guard)
            : (p > 0n ? pi / 2n : -pi / 2n) - scaledArctangent(q, p, guard);
        if (x < 0n) {
            radians += y >= 0n ? pi : -pi;
        }
    }
    return (radians * 180n * 10n ** BigInt(digits)) / pi;
}

const precision = 40;

// The argument of a + bi in degrees, to `decimals` places.
export const exactArgument = (a, b, decimals) =>
    scaledText(rounded(scaledArgument(a, b, precision), precision, decimals), decimals);

// The argument of a + bi in degrees, to `significant` digits, for an angle
// too small for the decimals that the program prints.
export function exactArgumentSignificant(a, b, significant) {
    const scaled = scaledArgument(a, b, precision);
    const whole = (scaled < 0n ? -scaled : scaled).toString().length - precision;
    const decimals = Math.max(0, significant - whole);
    return scaledText(rounded(scaled, precision, decimals), decimals);
}
