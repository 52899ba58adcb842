// Results and their pictures, laid out without a browser, for the unit
// tests: the boxes of the texts, the dots and the drawn lines.
import { readFileSync } from "node:fs";
import { layOutPicture } from "../../picture/draw.js";
import { textBox } from "../../picture/text.js";
import { pointToSegment } from "../../picture/vectors.js";
import { loadProgram } from "../../page/programs.js";
import { readResult } from "../../page/results.js";
import { font } from "./font.mjs";

// Each program's module, by its name, as programs.txt lists them.
const names = readFileSync(new URL("../../../programs.txt", import.meta.url), "utf8").split("\n").filter(Boolean);
export const programs = Object.fromEntries(await Promise.all(names.map(async (name) => [name, await loadProgram(name)])));

// The result of `program` in `output`, as the page reads it after `typed`.
export const resultOf = (program, output, typed) => readResult(programs[program], output, typed);

// What each program prints for a few inputs, as it prints it.
export const printed = [
    ["dizidarodaz", "0 0 10 0", "A [10, 0]\nB [7.071, 7.071]\nC [0.000, 10.000]\nD [-7.071, 7.071]\n" +
        "E [-10.000, 0.000]\nF [-7.071, -7.071]\nG [-0.000, -10.000]\nH [7.071, -7.071]\n"],
    ["dizidarodaz", "5 -5 5 -5", "A [5, -5]\nB [5.000, -5.000]\nC [5.000, -5.000]\nD [5.000, -5.000]\n" +
        "E [5.000, -5.000]\nF [5.000, -5.000]\nG [5.000, -5.000]\nH [5.000, -5.000]\n"],
    ["cmodulus", "3 4", "|3 + 4i| = 5.000000."],
    ["cmodulus", "-3 -4", "|-3 + -4i| = 5.000000."],
    ["cmodulus", "1000000 1", "|1000000 + 1i| = 1000000.000000."],
    ["cmodulus", "0 0", "|0 + 0i| = 0.000000."],
    ["trigform", "-3 4", "-3+i*4 = 5.00*(cos(126.87)+i*sin(126.87))"],
    ["trigform", "3 -4", "3+i*-4 = 5.00*(cos(-53.13)+i*sin(-53.13))"],
    ["trigform", "0 0", "0+i*0 = 0.00*(cos(nan)+i*sin(nan))"],
];

// Pictures whose labels have little room: long values beside short lines,
// a flat and a tall triangle, a point on an axis, huge parts, angles at 0
// and at ±180, a small octagon's readouts.
export const crowded = [
    ["dizidarodaz", "0 0 1 0", "A [1, 0]\nB [0.707, 0.707]\nC [0.000, 1.000]\nD [-0.707, 0.707]\n" +
        "E [-1.000, 0.000]\nF [-0.707, -0.707]\nG [-0.000, -1.000]\nH [0.707, -0.707]\n"],
    ["cmodulus", "-5 0", "|-5 + 0i| = 5.000000."],
    ["cmodulus", "1000 1000", "|1000 + 1000i| = 1414.213623."],
    ["cmodulus", "3 -4", "|3 + -4i| = 5.000000."],
    ["cmodulus", "12 5", "|12 + 5i| = 13.000000."],
    ["cmodulus", "1 1000000", "|1 + 1000000i| = 1000000.000000."],
    ["cmodulus", "-2147483648 -2147483648", "|-2147483648 + -2147483648i| = 3037000448.000000."],
    ["trigform", "46340 -1", "46340+i*-1 = 46340.00*(cos(-0.00)+i*sin(-0.00))"],
    ["trigform", "1000 1", "1000+i*1 = 1000.00*(cos(0.06)+i*sin(0.06))"],
    ["trigform", "-2147483648 -2147483648", "-2147483648+i*-2147483648 = 3037000448.00*(cos(-135.00)+i*sin(-135.00))"],
    ["trigform", "2147483647 -2147483648", "2147483647+i*-2147483648 = 3037000448.00*(cos(-45.00)+i*sin(-45.00))"],
    ["trigform", "-2147483648 -1", "-2147483648+i*-1 = 2147483648.00*(cos(-180.00)+i*sin(-180.00))"],
    ["trigform", "2858929 13073854", "2858929+i*13073854 = 13382792.00*(cos(77.66)+i*sin(77.66))"],
];

const walk = (element, visit) => {
    visit(element);
    for (const child of element.children ?? []) {
        walk(child, visit);
    }
};

// The picture of `output`, which `program` printed for `typed`, `width`
// pixels wide: its elements, and the boxes of its texts, its dots and its
// points' coordinates (`readouts`), each with its point's label.
export function picture(program, typed, output, width = 448) {
    const result = resultOf(program, output, typed);
    const laidOut = layOutPicture(programs[program], result, { width, font, words: programs[program].words.en.picture,
                                                               id: "p" });
    const labels = [];
    const dots = [];
    const lines = [];
    const readouts = [];
    const textOf = ({ text, children, attributes: a }) => {
        const written = text !== undefined ? [text] : children.map((line) => line.text);
        const box = textBox(written, font);
        const left = Number(a.x), top = Number(a.y) + box.y;
        return { text: written.join(" "), box: { left, top, right: left + box.width, bottom: top + box.height } };
    };
    walk({ children: laidOut.children }, (element) => {
        const { tag, attributes: a = {} } = element;
        if (tag === "text" && a.class !== "coordinates") {
            labels.push({ ...textOf(element), class: a.class, names: a["data-names"] });
        } else if (tag === "g" && a.class === "point") {
            const readout = element.children.find((child) => child.attributes.class === "coordinates");
            readouts.push({ label: element.children[0].attributes["data-label"], ...textOf(readout) });
        } else if (tag === "circle" && a.class === "dot") {
            const [x, y] = [Number(a.cx), Number(a.cy)];
            dots.push({ label: a["data-label"], x, y, box: { left: x - 4, right: x + 4, top: y - 4, bottom: y + 4 } });
        } else if (tag === "line" && a.class !== "grid") {
            const [from, to] = [[Number(a.x1), Number(a.y1)], [Number(a.x2), Number(a.y2)]];
            lines.push({ part: a["data-part"], from, to, points: [from, to] });
        } else if (tag === "path" && a["data-part"] !== undefined) {
            lines.push({ part: a["data-part"], points: arcPoints(a.d) });
        }
    });
    return { result, laidOut, labels, dots, lines, readouts };
}

// Points a pixel apart along the arc that the path `d` draws, as an SVG
// engine reads it: "M x0,y0 A r,r 0 large sweep x1,y1", an arc of a circle
// of radius r from its point at the angle 0, (x0, y0), the way of the
// sweep flag (0 counter-clockwise on the screen, whose y axis points
// down); an arc that ends where it starts is not drawn.
function arcPoints(d) {
    const [x0, y0, r, , , , sweep, x1, y1] = d.match(/-?[\d.e+-]+/g).map(Number);
    if (Math.hypot(x1 - x0, y1 - y0) < 1e-9) {
        return [[x0, y0]];
    }
    const [cx, cy] = [x0 - r, y0];
    let to = Math.atan2(cy - y1, x1 - cx);
    if (sweep === 0 && to < 1e-9) {
        to += 2 * Math.PI;
    } else if (sweep === 1 && to > -1e-9) {
        to -= 2 * Math.PI;
    }
    const steps = Math.max(1, Math.ceil(Math.abs(to) * r));
    return Array.from({ length: steps + 1 }, (_, i) =>
        [cx + r * Math.cos(to * i / steps), cy - r * Math.sin(to * i / steps)]);
}

// How far the point p lies from the segment `line`.
export const distance = (p, { from, to }) => pointToSegment(p, from, to);

// How far the box `box` lies from the line through `line`'s points,
// measured at points a pixel apart along it.
export function boxDistance(box, { points }) {
    const along = points.length === 1 ? points : points.slice(1).flatMap((to, k) => {
        const from = points[k];
        const steps = Math.ceil(Math.hypot(to[0] - from[0], to[1] - from[1])) || 1;
        return Array.from({ length: steps + 1 }, (_, i) => [0, 1].map((j) => from[j] + (to[j] - from[j]) * i / steps));
    });
    return Math.min(...along.map(([x, y]) =>
        Math.hypot(Math.max(box.left - x, 0, x - box.right), Math.max(box.top - y, 0, y - box.bottom))));
}

export const centre = (b) => [(b.left + b.right) / 2, (b.top + b.bottom) / 2];
