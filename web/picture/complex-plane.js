// The complex plane of cmodulus's and trigform's pictures: the origin 0,
// the point z = a + bi, the vector to it and the circle of radius `radius`
// about the origin, with the label `name` = radius along the vector (or
// under the origin, for z = 0), over what `under` draws, if anything.  A
// zero vector has no arrowhead.  The parts and the radius are numbers as
// results.js reads them.
import { circlePieces } from "./gaps.js";
import { arcPoints, unit } from "./vectors.js";

// The origin, as a printed number.
const origin = { text: "0", value: 0 };

// What the page's tests hold a complex plane of a + bi to: its points, the
// origin 0 and z, each { label, x, y }, and whether z = 0, where a drawing
// would mislead and a note says so instead.
export const planePoints = ({ a, b }) => [{ label: "0", x: origin, y: origin }, { label: "z", x: a, y: b }];
export const atOrigin = ({ modulus }) => modulus.value === 0;

export function complexPlane(figure, a, b, radius, name, vectorPart, under) {
    const reach = Math.max(radius.value, Math.abs(a.value), Math.abs(b.value));
    figure.setPlane([-reach, reach], [-reach, reach], ["Re", "Im"]);
    const [ox, oy, zx, zy] = [figure.x(0), figure.y(0), figure.x(a.value), figure.y(b.value)];
    const direction = unit(zx - ox, zy - oy);
    const label = `${name} = ${radius.text}`;
    if (direction === null) {
        figure.labelAt({ class: "modulus-label" }, label, ox, oy, [0, 1], 1);
    } else {
        under?.();
        // The circle only marks the distance |z|: it gives way to a label
        // that has no room by its line otherwise.
        const r = radius.value * figure.scale;
        const outline = arcPoints(ox, oy, r, 0, 2 * Math.PI);
        figure.shape({ class: "modulus-circle" }, "circle", { cx: ox, cy: oy, r }, outline, true,
                     circlePieces(ox, oy, r, 2 * Math.PI / (outline.length - 1)));
        figure.line({ class: "vector", "data-part": vectorPart }, 0, 0, a.value, b.value);
        // The arrowhead at z, a shape of its own, so that labels avoid it.
        const [ux, uy] = direction;
        const [bx, by] = [zx - 10 * ux, zy - 10 * uy];
        const head = [[zx, zy], [bx - 4 * uy, by + 4 * ux], [bx + 4 * uy, by - 4 * ux]];
        figure.shape({ class: "arrow-head" }, "path", { d: `M${head.map((p) => p.join(",")).join("L")}Z` }, head, true);
        // Away from the corner of the right angle, (a, 0).
        figure.segmentLabel({ class: "modulus-label", "data-names": vectorPart }, label, 0, 0, a.value, b.value,
                            [a.value, 0], 2);
    }
    figure.point("0", origin, origin, direction === null ? [-1, 1] : [-direction[0], -direction[1]]);
    figure.point("z", a, b, direction ?? [1, -1]);
    figure.placeLabels();
}
