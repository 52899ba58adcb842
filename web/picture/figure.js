// A picture under construction, as a tree of SVG elements that nothing
// has drawn yet: its plane, its grid and shapes, its labelled points, and
// the labels that wait for their places until every line is drawn.
import { alongSegment } from "./anchors.js";
import { drawAxes } from "./axes.js";
import { node, pointGroup, readout, textAt } from "./elements.js";
import { gapUnder, segmentPieces } from "./gaps.js";
import { findPlace, nearEnough, placeLabels } from "./layout.js";
import { Obstacles } from "./obstacles.js";
import { planeFor } from "./scale.js";
import { labelGap, noteLineHeight, textBox, wrap } from "./text.js";
import { grown, pointsAlong } from "./vectors.js";

export class Figure {
    #obstacles = new Obstacles();
    #layers = { grid: [], shapes: [], points: [], labels: [] };
    #outlines = [];
    #parts = [];  // the lines that labels name: { part, points }
    #pending = [];
    #readouts = [];  // each point's coordinates, placed after the labels
    #texts = [];  // the boxes of the texts that stay put, and of the points
    #head = [];
    #bottomRow = 0;
    #notesRow = 0;

    // A picture `width` pixels wide, its texts in `font` (text.js), its
    // words those of `words`, its title and description named after `id`,
    // with at most `ticks` ticks on an axis.
    constructor(width, font, words, id, ticks = 8) {
        Object.assign(this, { width, font, words, id, ticks });
        this.gap = labelGap(font);
        // How far the labels that name lines stand beyond nearEnough, all
        // told, once they are placed (layout.js).
        this.shortfall = 0;
    }

    describe(title, description) {
        this.#head = [node("title", { id: `${this.id}-title` }, title),
                      node("desc", { id: `${this.id}-desc` }, description)];
    }

    // The plane that shows the box of `xs` and `ys`, with its axes named
    // `names`, and its grid, scale and axes drawn.
    setPlane(xs, ys, names) {
        this.plane = planeFor(xs, ys, this.width, this.font, this.ticks);
        this.names = names;
        this.scale = this.plane.scale;
        ({ bottomRow: this.#bottomRow, notesRow: this.#notesRow } = drawAxes(this));
    }

    x(value) { return this.plane.x(value); }
    y(value) { return this.plane.y(value); }

    // An element of the grid, under everything else.
    grid(element) {
        this.#layers.grid.push(element);
    }

    // A fixed text, which later labels avoid: `place` gives its box's top
    // left corner from its width and height.
    fixedText(attributes, text, place) {
        const [left, top] = place(textBox([text], this.font));
        const { element, box } = textAt(attributes, [text], left, top, this.font);
        this.grid(element);
        this.#obstacles.addBox(grown(box, 1));
        this.#texts.push(box);
        return box;
    }

    // A drawn line or shape, which labels avoid: `outline` its points on
    // the screen, in order, back to the first where `closed`.  One that
    // can be drawn in pieces may give way to a label that has no place by
    // what it names otherwise: `pieces(runs)` gives its tag and geometry
    // drawn along those runs of its outline only, each { from, to }, the
    // indices of its first and last point (beyond the last, for a run of
    // a closed outline that goes on from its start).
    shape(attributes, tag, geometry, outline, closed = false, pieces = null) {
        const element = node(tag, { ...attributes, ...geometry });
        if (attributes["data-part"] !== undefined) {
            this.#parts.push({ part: attributes["data-part"], points: outline });
        }
        this.#outlines.push({ outline, closed, element, geometry, pieces, at: this.#layers.shapes.length });
        this.#layers.shapes.push(element);
    }

    // A line from (x1, y1) to (x2, y2) in the plane; one that `yields`
    // gives way to a label as a shape can.
    line(attributes, x1, y1, x2, y2, yields = false) {
        this.screenLine(attributes, [this.x(x1), this.y(y1)], [this.x(x2), this.y(y2)], yields);
    }

    // A line from `start` to `end` on the screen, as `line`.
    screenLine(attributes, start, end, yields = false) {
        const geometry = { x1: start[0], y1: start[1], x2: end[0], y2: end[1] };
        const outline = yields ? pointsAlong(start, end) : [start, end];
        this.shape(attributes, "line", geometry, outline, false, yields ? segmentPieces(outline) : null);
    }

    // A labelled point at the coordinates printed as `x` and `y` (each a
    // number as results.js reads it): a dot that shows them beside itself
    // when hovered, touched or focused.  Its label finds its place later,
    // with the others.
    point(label, x, y, direction) {
        const [px, py] = [this.x(x.value), this.y(y.value)];
        const group = pointGroup(label, x.text, y.text, px, py);
        this.#layers.points.push(group);
        const dot = { left: px - 6, right: px + 6, top: py - 6, bottom: py + 6 };
        this.#obstacles.addBox(dot);
        this.#texts.push(dot);
        const pointLabel = { attributes: { class: "point-label", "aria-hidden": "true" }, lines: [label],
                             anchors: [{ x: px, y: py, direction }], order: 0,
                             into: (element) => group.children.splice(1, 0, element) };
        this.#pending.push(pointLabel);
        this.#readouts.push({ group, text: readout(label, x.text, y.text), px, py, pointLabel });
    }

    // A label beside the segment from (x1, y1) to (x2, y2) in the plane,
    // preferably on the side away from the point `away` of the plane (the
    // triangle's third corner, say), or else on its right seen from its
    // start; labels of a lower `order` are placed first.
    segmentLabel(attributes, content, x1, y1, x2, y2, away, order) {
        const { anchors, own } = alongSegment([this.x(x1), this.y(y1)], [this.x(x2), this.y(y2)],
                                              away === null ? null : [this.x(away[0]), this.y(away[1])]);
        this.#pending.push({ attributes, lines: [content], anchors, order, own });
    }

    // A label near (x, y) of the picture, preferably towards `direction`,
    // in the layer `layer`; one that names the line through the points
    // `own` stands by it.
    labelAt(attributes, content, x, y, direction, order, { layer = "labels", own } = {}) {
        this.#pending.push({ attributes, lines: [content], anchors: [{ x, y, direction }], order, layer,
                             ...(own === undefined ? {} : { own }) });
    }

    // Every line is drawn: the labels find their places, and the lines
    // that yield to one leave a gap under it.
    placeLabels() {
        for (const { outline, closed, pieces } of this.#outlines) {
            this.#obstacles.addOutline(outline, closed, pieces === null ? "fixed" : "yielding");
        }
        const bounds = { left: 0, top: 0, right: this.width, bottom: this.#bottomRow };
        for (const label of this.#pending) {
            // The other lines that labels name, which it must not seem to.
            const names = label.attributes["data-names"];
            label.others = this.#parts.filter(({ part }) => names !== undefined && part !== names)
                .map(({ points }) => points);
        }
        const placed = placeLabels(this.#pending, this.#obstacles, bounds, this.gap, nearEnough,
                                   (lines) => textBox(lines, this.font));
        this.shortfall = placed.shortfall;
        this.#obstacles = placed.obstacles;
        const boxes = [];
        for (const label of this.#pending) {
            const { element, box } = textAt(label.attributes, label.lines, label.left, label.top, this.font);
            (label.into ?? ((e) => this.#layers[label.layer ?? "labels"].push(e)))(element);
            label.box = box;
            boxes.push(grown(box, 2));
        }
        for (const shape of this.#outlines.filter(({ pieces }) => pieces !== null)) {
            this.#layers.shapes[shape.at] = gapUnder(shape, boxes) ?? shape.element;
        }
        this.#placeReadouts();
        this.#pending = [];
    }

    // Each point's coordinates, which show alone, over the lines: at the
    // first place beside the point, or else the nearest in the picture,
    // that is clear of every label but the point's own, which they repeat,
    // and of every point.
    #placeReadouts() {
        const labels = this.#pending.map((label) => ({ label, box: label.box }));
        for (const { group, text, px, py, pointLabel } of this.#readouts) {
            const clear = new Obstacles();
            for (const box of [...this.#texts, ...labels.filter(({ label }) => label !== pointLabel).map(({ box }) => box)]) {
                clear.addBox(box);
            }
            const size = textBox([text], this.font);
            const bounds = { left: 0, top: 0, right: this.width, bottom: this.#bottomRow };
            const found = findPlace(size, [{ x: px, y: py, direction: [1, -1] }], clear, bounds, this.gap);
            const at = found ?? { left: Math.min(px + 8, this.width - size.width), top: Math.max(0, py - 8 - size.height) };
            group.children.push(textAt({ class: "coordinates", "aria-hidden": "true" }, [text], at.left, at.top,
                                       this.font).element);
        }
    }

    // A sentence in the picture, under the plot, where a drawing would
    // mislead: broken into lines as wide as the picture.
    note(content) {
        const lines = wrap(content, this.width - 2 * this.gap, this.font);
        const top = this.#notesRow + this.font.size - this.font.ascent * this.font.size;
        const { element, box } = textAt({ class: "note", "data-part": "note" }, lines, this.gap, top, this.font,
                                        noteLineHeight);
        this.#layers.labels.push(element);
        this.#notesRow += box.bottom - box.top + this.gap;
    }

    // The picture: its size, now that its rows are known, and its elements.
    finish() {
        const height = Math.ceil(Math.max(this.#notesRow, this.#bottomRow));
        // The points over the labels, so that a label beside a point never
        // takes the touches meant for it.
        const groups = ["grid", "shapes", "labels", "points"].map((layer) => node("g", {}, this.#layers[layer]));
        return { width: this.width, height, id: this.id, children: [...this.#head, ...groups] };
    }
}
