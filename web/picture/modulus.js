// cmodulus's picture: the right triangle with the legs |a| and |b| and the
// hypotenuse |z|.
import { complexPlane } from "./complex-plane.js";

// The right angle's mark at the corner (a, 0), inside the triangle: its
// three corners on the screen, `size` pixels along each leg.
export function rightAngleMark(corner, a, b, size = 8) {
    const [fx, fy] = corner;
    const [sx, sy] = [-Math.sign(a) * size, -Math.sign(b) * size];
    return [[fx + sx, fy], [fx + sx, fy + sy], [fx, fy + sy]];
}

export function modulus(figure, { a, b, modulus: m }) {
    const z = `${a} + ${b}i`;
    const [legA, legB] = [a, b].map((part) => part.replace(/^-/, ""));
    const { words } = figure;
    figure.describe(words.plane(z), words.modulus(a, b, z, legA, legB, m));
    const legs = () => {
        const [na, nb] = [Number(a), Number(b)];
        figure.line({ class: "leg", "data-part": "leg-a" }, 0, 0, na, 0);
        figure.line({ class: "leg", "data-part": "leg-b" }, na, 0, na, nb);
        if (na !== 0 && nb !== 0) {
            const mark = rightAngleMark([figure.x(na), figure.y(0)], na, nb);
            figure.shape({ class: "right-angle" }, "path", { d: `M${mark.map((p) => p.join(",")).join("L")}` }, mark);
        }
        // Outside the triangle.
        figure.segmentLabel({ class: "leg-label", "data-names": "leg-a" }, `|a| = ${legA}`, 0, 0, na, 0, [na, nb], 3);
        figure.segmentLabel({ class: "leg-label", "data-names": "leg-b" }, `|b| = ${legB}`, na, 0, na, nb, [0, 0], 3);
    };
    complexPlane(figure, a, b, m, "|z|", "modulus", legs);
    if (Number(m) === 0) {
        figure.note(words.zeroModulus);
    }
}
