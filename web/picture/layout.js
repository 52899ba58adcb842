// Where the labels go: each the nearest free place around its anchors,
// its preferred direction first, clear of the other labels, the points
// and every drawn line and outline (sampled a pixel apart), within the
// picture; and a label that names a line by that line rather than by
// another.  A pure function of boxes, points and lines.
import { boxToLine, grown } from "./vectors.js";

// How near a label stands to what it names, at most, where it can: 20
// pixels, with one to spare for the engines' text boxes, which differ from
// the measured ones by a fraction of a pixel.
export const nearEnough = 19;

const turns = [0, 1, -1, 2, -2, 3, -3, 4, -4, 5, -5, 6, -6, 7, -7, 8].map((k) => k * Math.PI / 8);

// The nearest free place for a box of `size` ({ width, height }) around
// `anchors` (each { x, y, direction }), within `bounds`, in steps of
// `gap`, where `accept(box)` holds, and `across` the lines that may yield
// if so asked: its top left corner and its distance from the anchor; or
// null.
export function findPlace(size, anchors, obstacles, bounds, gap, accept = () => true, across = false) {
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
                    b.bottom <= bounds.bottom && obstacles.isFree(grown(b, 2), across) && accept(b)) {
                    return { left, top, distance };
                }
            }
        }
    }
    return null;
}

// The ways to write a label: as it is, and a long "name = value" also as
// "name =" over its value, which is narrower.
function writings(lines) {
    const [text] = lines;
    if (lines.length > 1 || !/ = /.test(text)) {
        return [lines];
    }
    const [name, value] = text.split(" = ");
    return [lines, [`${name} =`, value]];
}

// Where a label (as placeLabels takes it) goes: within `near` of what it
// names (its own line, and no nearer another, or else its anchors),
// written on one line or on two, clear of every line or else across one
// that yields; or else the nearest free place, by its own line where it
// has one; or none.  Its lines, its place, and its box's distance from
// its own line.
function placeOne(label, obstacles, bounds, gap, near, measure) {
    const boxOf = (found, size) => ({ left: found.left, top: found.top, right: found.left + size.width,
                                      bottom: found.top + size.height });
    const own = (b) => boxToLine(b, label.own);
    const byItsOwn = (b) => label.others.every((other) => own(b) <= boxToLine(b, other) + 0.5);
    const nearBy = label.own === undefined
        ? (b) => Math.min(...label.anchors.map(({ x, y }) => boxToLine(b, [[x, y]]))) <= near
        : (b) => own(b) <= near && byItsOwn(b);
    const tries = [];
    for (const across of [false, true]) {
        for (const lines of writings(label.lines)) {
            tries.push({ lines, accept: nearBy, across });
        }
    }
    if (label.own !== undefined) {
        tries.push({ lines: label.lines, accept: byItsOwn });
    }
    tries.push({ lines: label.lines }, ...writings(label.lines).slice(1).map((lines) => ({ lines })));
    for (const { lines, accept, across } of tries) {
        const size = measure(lines);
        const found = findPlace(size, label.anchors, obstacles, bounds, gap, accept, across);
        if (found !== null) {
            return { lines, found, away: label.own === undefined ? found.distance : own(boxOf(found, size)) };
        }
    }
    return { lines: writings(label.lines).at(-1), found: null, away: Infinity };
}

// Places `labels` in the order given, each where placeOne finds room (or,
// where it finds none, beside its first anchor all the same, within the
// picture), and then an obstacle itself.  Sets each label's `lines`,
// `left`, `top`, `placed` and `away`.
function placeInOrder(labels, obstacles, bounds, gap, near, measure) {
    for (const label of labels) {
        const { lines, found, away } = placeOne(label, obstacles, bounds, gap, near, measure);
        const { width, height } = measure(lines);
        const clamp = (value, low, high) => Math.max(low, Math.min(value, high));
        const at = found ?? { left: clamp(label.anchors[0].x + gap, bounds.left, bounds.right - width),
                              top: clamp(label.anchors[0].y + gap, bounds.top, bounds.bottom - height) };
        Object.assign(label, { lines, left: at.left, top: at.top, placed: found !== null, away });
        obstacles.addBox(grown({ left: at.left, top: at.top, right: at.left + width, bottom: at.top + height }, 1));
    }
    return labels;
}

// How far the labels that name lines stand from them beyond `near`, all
// told, and how many found no free place: the lower, the better.
const shortfall = (labels, near) => labels.reduce((total, label) => total +
    (label.placed ? 0 : 1e6) + (label.own === undefined ? 0 : Math.max(0, label.away - near)), 0);

// Places `labels` (each { lines, anchors, order }, and for a label that
// names a line, `own`, the points along that line, and `others`, those of
// each of the other lines), as placeInOrder does, in the order of their
// `order`; where a label that names a line then stands further than
// `near` from it, the labels that name lines are tried first too, in both
// orders, and the layout that keeps them nearest is taken.  `measure(lines)`
// gives a text's { width, height }.  Sets each label's `lines`, `left` and
// `top`, and gives that layout's shortfall and its obstacles: `obstacles`
// with the labels' boxes added.
export function placeLabels(labels, obstacles, bounds, gap, near, measure) {
    const sorted = [...labels].sort((a, b) => a.order - b.order);
    const naming = sorted.filter((label) => label.own !== undefined);
    const rest = sorted.filter((label) => label.own === undefined);
    const orders = [sorted, [...naming, ...rest], [...[...naming].reverse(), ...rest]];
    let best = null;
    for (const order of orders) {
        const tried = order.map((label) => ({ others: [], ...label, source: label }));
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
    return { shortfall: best.score, obstacles: best.kept };
}
