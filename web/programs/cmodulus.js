// cmodulus on the page: its result read from what it printed, its working,
// its picture, the right triangle with the legs |a| and |b| and the
// hypotenuse |z|, and its words.
import { printedNumber } from "../page/results.js";
import { modulusSteps } from "../page/working-steps.js";
import { atOrigin, complexPlane, planePoints } from "../picture/complex-plane.js";

export const words = {
    cs: {
        description: "Program vypíše absolutní hodnotu (modul) |a + bi| komplexního čísla. Výzva chce jeho " +
            "reálnou část a a imaginární část b, dvě celá čísla oddělená mezerou.",
        picture: {
            plane: (z) => `${z} v komplexní rovině`,
            modulus: (a, b, z, legA, legB, m) => `Počátek 0 v [0, 0]; z = ${z} v [${a}, ${b}]; odvěsny ` +
                `|a| = ${legA} a |b| = ${legB}; přepona a kružnice o poloměru |z| = ${m}.`,
            zeroModulus: "z = 0 leží v počátku: jeho modul je 0.",
        },
    },
    en: {
        description: "The program prints the modulus |a + bi| of a complex number. The prompt asks for its " +
            "real part a and its imaginary part b: two whole numbers separated by a blank.",
        picture: {
            plane: (z) => `${z} in the complex plane`,
            modulus: (a, b, z, legA, legB, m) => `The origin 0 at [0, 0]; z = ${z} at [${a}, ${b}]; the legs ` +
                `|a| = ${legA} and |b| = ${legB}; the hypotenuse and the circle of radius |z| = ${m}.`,
            zeroModulus: "z = 0 lies at the origin: its modulus is 0.",
        },
    },
};

// a, b and the modulus, as printed.
export function read(printed) {
    const found = printed.match(/^\|(-?\d+) \+ (-?\d+)i\| = (\S+)\.$/m);
    if (found === null) {
        return null;
    }
    const [a, b, modulus] = found.slice(1).map(printedNumber);
    return { printed, a, b, modulus, read: [a.text, b.text] };
}

// The notes under a result: none, the working says what a learner may
// find surprising.
export const notes = () => [];

// The working under a result, with the program's own values from `math`
// (working-math.js), in the working's words `shared` (texts.js): the
// modulus from its formula to the printed digits.
export const working = ({ a, b, modulus }, math, shared) => modulusSteps("|z|", a, b, modulus, math, shared);

// The right angle's mark at the corner (a, 0), inside the triangle: its
// three corners on the screen, `size` pixels along each leg.
export function rightAngleMark(corner, a, b, size = 8) {
    const [fx, fy] = corner;
    const [sx, sy] = [-Math.sign(a) * size, -Math.sign(b) * size];
    return [[fx + sx, fy], [fx + sx, fy + sy], [fx, fy + sy]];
}

export function draw(figure, { a, b, modulus: m }) {
    const z = `${a.text} + ${b.text}i`;
    const [legA, legB] = [a, b].map((part) => part.text.replace(/^-/, ""));
    const { words: w } = figure;
    figure.describe(w.plane(z), w.modulus(a.text, b.text, z, legA, legB, m.text));
    const legs = () => {
        figure.line({ class: "leg", "data-part": "leg-a" }, 0, 0, a.value, 0);
        figure.line({ class: "leg", "data-part": "leg-b" }, a.value, 0, a.value, b.value);
        if (a.value !== 0 && b.value !== 0) {
            const mark = rightAngleMark([figure.x(a.value), figure.y(0)], a.value, b.value);
            figure.shape({ class: "right-angle" }, "path", { d: `M${mark.map((p) => p.join(",")).join("L")}` }, mark);
        }
        // Outside the triangle.
        figure.segmentLabel({ class: "leg-label", "data-names": "leg-a" }, `|a| = ${legA}`, 0, 0, a.value, 0,
                            [a.value, b.value], 3);
        figure.segmentLabel({ class: "leg-label", "data-names": "leg-b" }, `|b| = ${legB}`, a.value, 0,
                            a.value, b.value, [0, 0], 3);
    };
    complexPlane(figure, a, b, m, "|z|", "modulus", legs);
    if (m.value === 0) {
        figure.note(w.zeroModulus);
    }
}

// What the page's tests hold its picture to: the complex plane's points
// and case of z = 0 (complex-plane.js), the parts that it must draw where
// z is not 0, and the texts that it must show.
export const expected = {
    degenerate: atOrigin,
    points: planePoints,
    drawn: planePoints,
    parts: ["leg-a", "leg-b", "modulus"],
    labels: ({ modulus }) => [`|z| = ${modulus.text}`],
};
