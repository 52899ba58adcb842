// The steps of the working that two programs share: the modulus of a + bi,
// from the formula through the exact root to the program's rounding, the
// root in double precision, the value held in single precision and the
// printed digits; and why those digits differ from the exact value's,
// where they do.  Each program's other steps are its module's
// (programs/NAME.js).
import { cutRoot, exactDecimal, exactModulus, integerRoot } from "./exact.js";
import { approximately, number, root, squared, term } from "./notation.js";

const superscripts = "⁰¹²³⁴⁵⁶⁷⁸⁹";
const superscript = (n) => [...String(n)].map((c) => (c === "-" ? "⁻" : superscripts[c])).join("");

// Near `value`, as "3·10⁹", and the steps of a float there: 2^(e - 23),
// where 2^e <= value < 2^(e + 1), as "256" or "2⁻¹³ ≈ 0.000122".
function floatSteps(value) {
    const exponent = Math.floor(Math.log2(value));
    const power = Math.floor(Math.log10(value));
    const near = `${Math.floor(value / 10 ** power)}·10${superscript(power)}`;
    const step = exponent - 23;
    return { near, step: step >= 0 ? [String(2 ** step)] : [`2${superscript(step)} `, approximately, ` ${(2 ** step).toPrecision(3)}`] };
}

// The modulus `name` of a + bi (each a number as results.js reads it),
// printed as `modulus`, with the program's own values from `math`
// (working-math.js), in the words `w` (texts.js's working).
export function modulusSteps(name, a, b, modulus, math, w) {
    const [x, y] = [BigInt(a.text), BigInt(b.text)];
    const sum = x * x + y * y;
    const whole = integerRoot(sum);
    const exact = whole * whole === sum ? [" = ", number(whole)] : [" ", approximately, " ", `${cutRoot(sum, 9)}…`];
    const single = math.modulus(a.value, b.value);
    const decimals = modulus.text.length - modulus.text.indexOf(".") - 1;
    const steps = [
        [`${name} = `, root, "(a", squared, " + b", squared, ") = ", root, "(", term(a.text), squared, " + ",
         term(b.text), squared, ") = ", root, "(", number(x * x), " + ", number(y * y), ") = ", root,
         number(sum), ...exact],
        [w.inDouble, " ", root, number(sum), " = ", number(math.modulus_root(a.value, b.value))],
        [w.inSingle, " ", number(exactDecimal(single))],
        [w.printed(decimals), " ", modulus.text],
    ];
    const rounded = exactModulus(a.text, b.text, decimals);
    if (rounded !== modulus.text) {
        const { near, step } = floatSteps(single);
        steps.push(w.whyDigits(rounded, near, step));
    }
    return steps;
}
