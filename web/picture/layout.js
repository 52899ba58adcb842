// Where the labels go: each the nearest free place around its anchors,
// its preferred direction first, clear of the other labels, the points
// and every drawn line and outline (sampled a pixel apart), within the
// picture, and a label that names a line by that line rather than by
// another.  A pure function of boxes, points and segments.
import { boxToSegment } from "./vectors.js";

export const overlaps = (a, b) => a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
export const grown = (b, by) => ({ left: b.left - by, right: b.right + by, top: b.top - by, bottom: b.bottom + by });

// Where labels may not go: boxes, and points along the drawn lines, kept
// in cells of `cell` pixels for quick lookup.
export class Obstacles {
    constructor(cell = 16) {
        this.cell = cell;
        this.boxes = [];
        this.cells = new Map();
    }

    addBox(b) {
        this.boxes.push(b);
    }

    copy() {
        const copy = new Obstacles(this.cell);
        copy.boxes = [...this.boxes];
        copy.cells = new Map([...this.cells].map(([key, points]) => [key, [...points]]));
        return copy;
    }

    addPoint(x, y) {
        const key = `${Math.floor(x / this.cell)},${Math.floor(y / this.cell)}`;
        if (!this.cells.has(key)) {
            this.cells.set(key, []);
        }
        this.cells.get(key).push(x, y);
    }

    addSegment([x1, y1], [x2, y2]) {
        const steps = Math.max(1, Math.ceil(Math.hypot(x2 - x1, y2 - y1)));
        for (let i = 0; i <= steps; i += 1) {
            this.addPoint(x1 + (x2 - x1) * i / steps, y1 + (y2 - y1) * i / steps);
        }
    }

    // A drawn outline: its points joined in order, and back to the first
    // where it is closed.
    addOutline(points, closed = false) {
        for (let i = 1; i < points.length; i += 1) {
            this.addSegment(points[i - 1], points[i]);
        }
        if (closed && points.length > 2) {
            this.addSegment(points.at(-1), points[0]);
        }
    }

    isFree(b) {
        if (this.boxes.some((other) => overlaps(b, other))) {
            return false;
        }
        for (let cx = Math.floor(b.left / this.cell); cx <= Math.floor(b.right / this.cell); cx += 1) {
            for (let cy = Math.floor(b.top / this.cell); cy <= Math.floor(b.bottom / this.cell); cy += 1) {
                const points = this.cells.get(`${cx},${cy}`) ?? [];
                for (let i = 0; i < points.length; i += 2) {
                    if (b.left < points[i] && points[i] < b.right && b.top < points[i + 1] && points[i + 1] < b.bottom) {
                        return false;
                    }
                }
            }
        }
        return true;
    }
}

const turns = [0, 1, -1, 2, -2, 3, -3, 4, -4, 5, -5, 6, -6, 7, -7, 8].map((k) => k * Math.PI / 8);

// The nearest free place for a box of `size` ({ width, height }) around
// `anchors` (each { x, y, direction }), within `bounds`, in steps of
// `gap`, where `accept(box)` holds: its top left corner and its distance
// from the anchor; or null.
export function findPlace(size, anchors, obstacles, bounds, gap, accept = () => true) {
    const { width, height } = size;
    for (let distance = gap; distance <= bounds.right; distance += gap) {
        for (const anchor of anchors) {
            const base = Math.atan2(anchor.direction[1], anchor.direction[0]);
            for (const turn of turns) {
                const [ux, uy] = [Math.cos(base + turn), Math.sin(base + turn)];
                // The box's centre, `distance` beyond the anchor along u
                // from the box's nearest edge.
                const reach = distance + Math.min(Math.abs(ux) < 1e-9 ? Infinity : width / 2 / Math.abs(ux),
                                                  Math.abs(uy) < 1e-9 ? Infinity : height / 2 / Math.abs(uy));
                const left = anchor.x + ux * reach - width / 2, top = anchor.y + uy * reach - height / 2;
                const b = { left, top, right: left + width, bottom: top + height };
                if (b.left >= bounds.left && b.right <= bounds.right && b.top >= bounds.top &&
                    b.bottom <= bounds.bottom && obstacles.isFree(grown(b, 2)) && accept(b)) {
                    return { left, top, distance };
                }
            }
        }
    }
    return null;
}

// How far a label's box lies from its own line, and whether it lies no
// nearer to any of the other lines.
const ownDistance = (label, b) => boxToSegment(b, ...label.own);
const byItsOwn = (label) => (b) => label.own === undefined ||
    label.others.every((other) => ownDistance(label, b) <= boxToSegment(b, ...other) + 0.5);

// Places `labels` (each { lines, anchors, order }, and for a label that
// names a line, `own`, that line's ends, and `others`, those of the other
// lines) in the order of their `order`, each where findPlace finds room
// and then an obstacle itself; `measure(lines)` gives a text's { width,
// height }.  A long "name = value" that finds no place within `near` of
// its line (or of its anchor), may be nearer on two lines.  Sets each
// label's `lines`, `left` and `top`.
function placeInOrder(labels, obstacles, bounds, gap, near, measure) {
    for (const label of labels) {
        const distance = (found, size) => (found === null ? Infinity : label.own === undefined ? found.distance
            : ownDistance(label, { left: found.left, top: found.top, right: found.left + size.width,
                                   bottom: found.top + size.height }));
        const place = (lines) => {
            const size = measure(lines);
            // By its own line where it can be, else where it is free.
            const found = findPlace(size, label.anchors, obstacles, bounds, gap, byItsOwn(label)) ??
                findPlace(size, label.anchors, obstacles, bounds, gap);
            return { lines, found, distance: distance(found, size) };
        };
        let best = place(label.lines);
        const [text] = label.lines;
        if (best.distance > near && label.lines.length === 1 && / = /.test(text)) {
            const [name, value] = text.split(" = ");
            const split = place([`${name} =`, value]);
            // Nearer on two lines, or, where neither finds room, narrower.
            if (split.distance < best.distance || (best.found === null && split.found === null)) {
                best = split;
            }
        }
        label.lines = best.lines;
        const { width, height } = measure(label.lines);
        // Nowhere free: beside the first anchor all the same, within the
        // picture.
        const clamp = (value, low, high) => Math.max(low, Math.min(value, high));
        const at = best.found ?? { left: clamp(label.anchors[0].x + gap, bounds.left, bounds.right - width),
                                   top: clamp(label.anchors[0].y + gap, bounds.top, bounds.bottom - height) };
        Object.assign(label, { left: at.left, top: at.top, placed: best.found !== null,
                               away: best.found === null ? Infinity : best.distance });
        obstacles.addBox(grown({ left: at.left, top: at.top, right: at.left + width, bottom: at.top + height }, 1));
    }
    return labels;
}

// How far the labels that name lines stand from them beyond `near`, all
// told, and how many found no free place: the lower, the better.
const shortfall = (labels, near) => labels.reduce((total, label) => total +
    (label.placed ? 0 : 1e6) + (label.own === undefined ? 0 : Math.max(0, label.away - near)), 0);

// Places `labels` as placeInOrder does, in the order of their `order`;
// where a label that names a line then stands further than `near` from
// it, the labels that name lines are tried first too, in both orders, and
// the layout that keeps them nearest is taken.  Sets each label's
// `lines`, `left` and `top`, and adds their boxes to `obstacles`.
export function placeLabels(labels, obstacles, bounds, gap, near, measure) {
    const sorted = [...labels].sort((a, b) => a.order - b.order);
    const naming = sorted.filter((label) => label.own !== undefined);
    const rest = sorted.filter((label) => label.own === undefined);
    const orders = [sorted, [...naming, ...rest], [...[...naming].reverse(), ...rest]];
    let best = null;
    for (const order of orders) {
        const tried = order.map((label) => ({ ...label, source: label }));
        const kept = obstacles.copy();
        placeInOrder(tried, kept, bounds, gap, near, measure);
        const score = shortfall(tried, near);
        if (best === null || score < best.score) {
            best = { score, tried, kept };
        }
        if (score === 0) {
            break;
        }
    }
    for (const label of best.tried) {
        Object.assign(label.source, { lines: label.lines, left: label.left, top: label.top });
    }
    obstacles.boxes = best.kept.boxes;
    obstacles.cells = best.kept.cells;
    return labels;
}
