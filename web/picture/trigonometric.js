// trigform's picture: r along the vector, the angle α from the positive
// real axis (in degrees, or nan), and the projections r cos α and r sin α
// on the axes.
import { complexPlane } from "./complex-plane.js";
import { arcPath, arcPoints } from "./vectors.js";

// The arc of the angle of `degrees` about (ox, oy), of `radius` pixels, as
// an SVG path: from the positive real axis, counter-clockwise on the
// screen for a positive angle (the y axis points down there: sweep flag
// 0), the long way past 180.
export function angleArc(ox, oy, radius, degrees) {
    const radians = degrees * Math.PI / 180;
    return { d: arcPath(ox, oy, radius, 0, radians), outline: arcPoints(ox, oy, radius, 0, radians) };
}

export function trigonometric(figure, { a, b, modulus: r, angle: alpha }) {
    const hasAngle = !alpha.endsWith("nan");
    const z = `${a} + ${b}i`;
    const { words } = figure;
    figure.describe(words.trigonometric(z), words.polar(a, b, z, r, hasAngle ? alpha : null));
    const angle = () => {
        const [na, nb] = [Number(a), Number(b)];
        figure.line({ class: "projection" }, na, nb, na, 0, true);
        figure.line({ class: "projection" }, na, nb, 0, nb, true);
        const [ox, oy] = [figure.x(0), figure.y(0)];
        const radius = Math.max(2 * figure.font.size, Number(r) * figure.scale * 0.3);
        const { d, outline } = angleArc(ox, oy, radius, Number(alpha));
        figure.shape({ class: "angle-arc", "data-part": "angle" }, "path", { d }, outline);
        const half = Number(alpha) * Math.PI / 360;
        figure.labelAt({ class: "angle-label", "data-names": "angle" }, `α = ${alpha}°`, ox + radius * Math.cos(half),
                       oy - radius * Math.sin(half), [Math.cos(half), -Math.sin(half)], 1, { own: outline });
    };
    complexPlane(figure, a, b, r, "r", "r", hasAngle ? angle : null);
    if (!hasAngle) {
        figure.note(words.noAngle);
    }
}
