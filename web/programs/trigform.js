// trigform on the page: its result read from what it printed, its notes,
// its working and its picture, r along the vector, the angle α from the
// positive real axis (in degrees, or nan) and the projections r cos α and
// r sin α on the axes, and its words.
import { exactArgument, exactArgumentSignificant, exactDecimal } from "../page/exact.js";
import { approximately, degrees, minus, number } from "../page/notation.js";
import { isNan, printedNumber } from "../page/results.js";
import { modulusSteps } from "../page/working-steps.js";
import { atOrigin, complexPlane, planePoints } from "../picture/complex-plane.js";
import { arcPath, arcPoints } from "../picture/vectors.js";

export const words = {
    cs: {
        description: "Program zapíše komplexní číslo a + bi v goniometrickém tvaru r·(cos α + i·sin α), " +
            "s úhlem α ve stupních. Výzva chce jeho celočíselné koeficienty a a b, oddělené mezerou.",
        picture: {
            trigonometric: (z) => `${z} v goniometrickém tvaru`,
            polar: (a, b, z, r, alpha) => `Počátek 0 v [0, 0]; z = ${z} v [${a}, ${b}]; r = ${r}; ` +
                (alpha === null ? "bez úhlu (α je nan)." : `úhel od kladné reálné poloosy α = ${alpha}°.`),
            noAngle: "z = 0 leží v počátku: úhel tu nelze nakreslit.",
        },
        notes: {
            nan: "nan (not a number, „není číslo“): číslo 0 nemá směr, takže úhel α není definován.",
            smallNegativeAngle: (printed, value) => `${printed} je záporný úhel, tak malý, že se do dvou ` +
                `desetinných míst nevejde: je to ${value}° (na tři platné číslice; spočítala ho stránka jen pro ` +
                `tuto poznámku).`,
        },
        working: {
            rule: {
                positive: ["a > 0, takže α = arctan(b/a)."],
                upper: ["a < 0 a b ≥ 0, takže α = arctan(b/a) + 180", degrees, "."],
                lower: ["a < 0 a b < 0, takže α = arctan(b/a) − 180", degrees, "."],
                up: ["a = 0 a b > 0: z leží na kladné imaginární poloose, takže α = 90", degrees, "."],
                down: ["a = 0 a b < 0: z leží na záporné imaginární poloose, takže α = −90", degrees, "."],
                none: ["a = 0 a b = 0: číslo 0 nemá směr, takže úhel α není číslo (nan)."],
            },
            singleParts: (a, b) => [`Úhel program počítá z částí v jednoduché přesnosti (float): a = ${a}, b = ${b}.`],
            inSingle: "Úhel program drží v jednoduché přesnosti:",
            printed: "Vypsaný se dvěma desetinnými místy:",
            smallNegative: (printed, exact) => [`${printed} je záporný úhel, menší, než dvě desetinná místa ` +
                `ukážou: přesně je to ${exact}`, degrees, "."],
            exactAngle: (exact) => ["Přesný úhel čísla a + bi je ", approximately, ` ${exact}`, degrees,
                "; úhel programu je úhel jeho zaokrouhlených částí."],
        },
    },
    en: {
        description: "The program writes a complex number a + bi in trigonometric form r·(cos α + i·sin α), " +
            "with the angle α in degrees. The prompt asks for its whole-number coefficients a and b, " +
            "separated by a blank.",
        picture: {
            trigonometric: (z) => `${z} in trigonometric form`,
            polar: (a, b, z, r, alpha) => `The origin 0 at [0, 0]; z = ${z} at [${a}, ${b}]; r = ${r}; ` +
                (alpha === null ? "no angle (α is nan)." : `the angle from the positive real axis α = ${alpha}°.`),
            noAngle: "z = 0 lies at the origin: there is no angle to draw.",
        },
        notes: {
            nan: "nan (not a number): 0 has no direction, so the angle α is not defined.",
            smallNegativeAngle: (printed, value) => `${printed} is a negative angle, too small to show in two ` +
                `decimals: it is ${value}° (to three significant digits, computed by the page for this note alone).`,
        },
        working: {
            rule: {
                positive: ["a > 0, so α = arctan(b/a)."],
                upper: ["a < 0 and b ≥ 0, so α = arctan(b/a) + 180", degrees, "."],
                lower: ["a < 0 and b < 0, so α = arctan(b/a) − 180", degrees, "."],
                up: ["a = 0 and b > 0: z lies on the positive imaginary axis, so α = 90", degrees, "."],
                down: ["a = 0 and b < 0: z lies on the negative imaginary axis, so α = −90", degrees, "."],
                none: ["a = 0 and b = 0: 0 has no direction, so the angle α is not a number (nan)."],
            },
            singleParts: (a, b) => [`The program takes the angle from the parts in single precision (float): a = ${a}, b = ${b}.`],
            inSingle: "The program holds the angle in single precision:",
            printed: "Printed with two decimals:",
            smallNegative: (printed, exact) => [`${printed} is a negative angle, smaller than two decimals show: ` +
                `it is ${exact}`, degrees, "."],
            exactAngle: (exact) => ["The exact angle of a + bi is ", approximately, ` ${exact}`, degrees,
                "; the program's is the angle of its rounded parts."],
        },
    },
};

// a, b, the modulus and the angle in degrees, as printed.
export function read(printed) {
    const found = printed.match(/^(-?\d+)\+i\*(-?\d+) = (\S+)\*\(cos\((\S+?)\)\+i\*sin\(\S+?\)\)$/m);
    if (found === null) {
        return null;
    }
    const [a, b, modulus, angle] = found.slice(1).map(printedNumber);
    return { printed, a, b, modulus, angle, read: [a.text, b.text] };
}

// The notes under a result, in the language `code`: a printed -0.00
// angle is a true negative angle, too small for two decimals, whose value
// the page computes exactly, for the note alone; and nan.
export function notes({ a, b, angle }, code) {
    const { notes: own } = words[code];
    const notes = [];
    if (angle.text === "-0.00") {
        notes.push(own.smallNegativeAngle(angle.text, exactArgumentSignificant(a.text, b.text, 3)));
    }
    if (isNan(angle)) {
        notes.push(own.nan);
    }
    return notes;
}

// The working under a result, in the words of the language `code`, with
// the program's own values from `math` (working-math.js): the modulus as
// cmodulus's, then the rule that the quadrant picks, the quotient of the
// parts in single precision, its arctangent in degrees carried into the
// quadrant, the angle held in single precision and printed; and, where
// they apply, what a -0.00 angle is, and the exact angle where the parts
// in single precision are not the integers read.
export function working({ a, b, modulus, angle }, math, shared, code) {
    const own = words[code].working;
    const steps = modulusSteps("r", a, b, modulus, math, shared);
    const [x, y] = [a.value, b.value];
    const rule = x > 0 ? "positive" : x < 0 ? (y >= 0 ? "upper" : "lower") : y > 0 ? "up" : y < 0 ? "down" : "none";
    steps.push(own.rule[rule]);
    if (rule === "none") {
        return [...steps, [own.printed, " ", angle.text]];
    }
    const [sa, sb] = [math.single_precision(x), math.single_precision(y)];
    const rounded = sa !== x || sb !== y;
    if (x !== 0) {
        if (rounded) {
            steps.push(own.singleParts(number(sa), number(sb)));
        }
        const q = math.argument_quotient(x, y);
        const arctangent = math.arctangent_degrees(q);
        const six = (value) => number(value.toFixed(6));
        const quadrant = x > 0 ? [] : [y >= 0 ? " + 180" : ` ${minus} 180`, degrees];
        steps.push(["tan α = b / a = ", number(sb), " / ", number(sa), " = ", number(q)]);
        steps.push(["α = arctan ", number(q), ...quadrant, " ", approximately, " ", six(arctangent), degrees,
                    ...(x > 0 ? [] : [...quadrant, " ", approximately, " ", six(math.unrounded_argument_degrees(x, y)),
                                      degrees])]);
    }
    steps.push([own.inSingle, " ", number(exactDecimal(math.argument_degrees(x, y))), degrees],
               [own.printed, " ", angle.text]);
    if (angle.text === "-0.00") {
        steps.push(own.smallNegative(angle.text, number(exactArgumentSignificant(a.text, b.text, 3))));
    }
    if (rounded) {
        steps.push(own.exactAngle(number(exactArgument(a.text, b.text, 6))));
    }
    return steps;
}

// The arc of the angle of `degrees` about (ox, oy), of `radius` pixels, as
// an SVG path: from the positive real axis, counter-clockwise on the
// screen for a positive angle (the y axis points down there: sweep flag
// 0), the long way past 180.
export function angleArc(ox, oy, radius, degrees) {
    const radians = degrees * Math.PI / 180;
    return { d: arcPath(ox, oy, radius, 0, radians), outline: arcPoints(ox, oy, radius, 0, radians) };
}

export function draw(figure, { a, b, modulus: r, angle: alpha }) {
    const hasAngle = !isNan(alpha);
    const z = `${a.text} + ${b.text}i`;
    const { words: w } = figure;
    figure.describe(w.trigonometric(z), w.polar(a.text, b.text, z, r.text, hasAngle ? alpha.text : null));
    const angle = () => {
        figure.line({ class: "projection" }, a.value, b.value, a.value, 0, true);
        figure.line({ class: "projection" }, a.value, b.value, 0, b.value, true);
        const [ox, oy] = [figure.x(0), figure.y(0)];
        const radius = Math.max(2 * figure.font.size, r.value * figure.scale * 0.3);
        const { d, outline } = angleArc(ox, oy, radius, alpha.value);
        figure.shape({ class: "angle-arc", "data-part": "angle" }, "path", { d }, outline);
        const half = alpha.value * Math.PI / 360;
        figure.labelAt({ class: "angle-label", "data-names": "angle" }, `α = ${alpha.text}°`,
                       ox + radius * Math.cos(half), oy - radius * Math.sin(half), [Math.cos(half), -Math.sin(half)],
                       1, { own: outline });
    };
    complexPlane(figure, a, b, r, "r", "r", hasAngle ? angle : null);
    if (!hasAngle) {
        figure.note(w.noAngle);
    }
}

// What the page's tests hold its picture to: the complex plane's points
// and case of z = 0 (complex-plane.js), the parts that it must draw where
// z is not 0, and the texts that it must show.
export const expected = {
    degenerate: atOrigin,
    points: planePoints,
    drawn: planePoints,
    parts: ["r", "angle"],
    labels: ({ modulus, angle }) => [`r = ${modulus.text}`, ...(isNan(angle) ? [] : [`α = ${angle.text}°`])],
};
