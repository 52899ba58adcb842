// Lines that give way to labels: a line that only guides the eye (a
// circle that marks a distance, an axis, a projection) is drawn in pieces
// around the labels that had to lie across it, as a map's contour lines
// leave room for their heights.
import { node } from "./elements.js";
import { arcPath } from "./vectors.js";

// The pieces of a segment through `outline` (its pointsAlong, vectors.js),
// as a path: each run { from, to } of its points a straight piece.
export const segmentPieces = (outline) => (runs) => ({ tag: "path", geometry: {
    d: runs.map(({ from, to }) => `M${outline[from].join(",")}L${outline[to].join(",")}`).join(""),
} });

// The pieces of the circle about (cx, cy) of `radius`, whose outline's
// points are `turn` radians apart from the angle 0, as a path of arcs.
export const circlePieces = (cx, cy, radius, turn) => (runs) => ({ tag: "path", geometry: {
    d: runs.map(({ from, to }) => arcPath(cx, cy, radius, from * turn, to * turn)).join(""),
} });

// `shape` (as Figure.shape keeps it: its outline, whether closed, its
// element and geometry, and its `pieces`) drawn in pieces, around the
// `boxes` that lie across it: a new element in place of its own; or null
// where none does.
export function gapUnder({ outline, closed, element, geometry, pieces }, boxes) {
    const free = outline.map(([x, y]) => !boxes.some((b) => b.left < x && x < b.right && b.top < y && y < b.bottom));
    if (free.every(Boolean)) {
        return null;
    }
    const runs = [];
    free.forEach((isFree, i) => {
        if (isFree && i > 0 && free[i - 1]) {
            runs.at(-1).to = i;
        } else if (isFree) {
            runs.push({ from: i, to: i });
        }
    });
    // A closed outline's last run goes on into its first.
    if (closed && runs.length > 1 && runs[0].from === 0 && runs.at(-1).to === outline.length - 1) {
        runs.at(-1).to = outline.length - 1 + runs.shift().to;
    }
    const drawn = pieces(runs.filter(({ from, to }) => to > from));
    const kept = Object.fromEntries(Object.entries(element.attributes).filter(([name]) => !(name in geometry)));
    return node(drawn.tag, { ...kept, ...drawn.geometry });
}
