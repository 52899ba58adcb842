// Where labels may not go: boxes, and points along the drawn lines and
// outlines, kept in cells for quick lookup.  A line that may give way to a
// label (a circle that only marks a distance, say) is kept apart: a label
// that finds no place by what it names may lie across it, and the line
// then leaves a gap there.
import { overlaps, pointsAlong } from "./vectors.js";

export class Obstacles {
    #boxes = [];
    // The points of each kind of line, by the cell that holds them.
    #cells = { fixed: new Map(), yielding: new Map() };

    constructor(cell = 16) {
        this.cell = cell;
    }

    addBox(b) {
        this.#boxes.push(b);
    }

    copy() {
        const copy = new Obstacles(this.cell);
        copy.#boxes = [...this.#boxes];
        for (const kind of ["fixed", "yielding"]) {
            copy.#cells[kind] = new Map([...this.#cells[kind]].map(([key, points]) => [key, [...points]]));
        }
        return copy;
    }

    // The key of the cell (cx, cy): a number, which a Map finds faster
    // than a string, for any cell of a picture up to 2^20 cells across.
    static #key(cx, cy) {
        return cx * 0x200000 + cy;
    }

    addPoint(x, y, kind = "fixed") {
        const key = Obstacles.#key(Math.floor(x / this.cell), Math.floor(y / this.cell));
        const cells = this.#cells[kind];
        if (!cells.has(key)) {
            cells.set(key, []);
        }
        cells.get(key).push(x, y);
    }

    addSegment(start, end, kind = "fixed") {
        for (const [x, y] of pointsAlong(start, end)) {
            this.addPoint(x, y, kind);
        }
    }

    // A drawn outline: its points joined in order, and back to the first
    // where it is closed; `kind` "yielding" where it may give way.
    addOutline(points, closed = false, kind = "fixed") {
        for (let i = 1; i < points.length; i += 1) {
            this.addSegment(points[i - 1], points[i], kind);
        }
        if (closed && points.length > 2) {
            this.addSegment(points.at(-1), points[0], kind);
        }
    }

    // Whether the box b meets nothing, or, `across` the lines that yield,
    // nothing else.
    isFree(b, across = false) {
        if (this.#boxes.some((other) => overlaps(b, other))) {
            return false;
        }
        const kinds = across ? ["fixed"] : ["fixed", "yielding"];
        return kinds.every((kind) => this.#clear(this.#cells[kind], b));
    }

    #clear(cells, b) {
        for (let cx = Math.floor(b.left / this.cell); cx <= Math.floor(b.right / this.cell); cx += 1) {
            for (let cy = Math.floor(b.top / this.cell); cy <= Math.floor(b.bottom / this.cell); cy += 1) {
                const points = cells.get(Obstacles.#key(cx, cy)) ?? [];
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
