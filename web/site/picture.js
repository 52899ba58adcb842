// The picture beside a program's terminal: what its printed numbers say,
// drawn from those numbers as printed (never computed a second time), in an
// SVG whose y axis points up and whose two axes share one scale, over a
// grid with round ticks.
//
// The SVG's units are CSS pixels of its width when it is drawn, so that
// its text takes the page's font size (rem) whatever the width; the page
// draws it again when that width changes.  The coordinates, which may be
// near 2^31, are mapped to those units in double precision, never handed
// to the SVG engine as they are.
//
// Each labelled point is a circle with data-label, and data-x and data-y
// holding its coordinates as printed, centred where the numbers put it; it
// shows them, in the row under the plot, when hovered, touched or focused.
// Every label is placed where its box meets no other label, no point and
// no drawn line or arc; only the grid lies under the labels.  The parts
// that the tests look for carry data-part.

const svgNamespace = "http://www.w3.org/2000/svg";

function element(name, attributes = {}, text = "") {
    const node = document.createElementNS(svgNamespace, name);
    for (const [key, value] of Object.entries(attributes)) {
        node.setAttribute(key, String(value));
    }
    if (text !== "") {
        node.textContent = text;
    }
    return node;
}

const superscripts = { "-": "⁻", 0: "⁰", 1: "¹", 2: "²", 3: "³", 4: "⁴", 5: "⁵", 6: "⁶", 7: "⁷", 8: "⁸", 9: "⁹" };

// The ticks of an axis from `low` to `high`: multiples of a round step, 1,
// 2 or 5 times a power of ten, the finest that gives at most `most` of
// them.  Each is { value, text }: the value written in full, or, where that
// would take more than 6 digits, as a multiple of one power of ten for the
// whole axis, which `power` then names ("× 10⁹").
export function ticks(low, high, most = 8) {
    const unit = 10 ** Math.floor(Math.log10((high - low) / most));
    let step = unit;
    for (const multiple of [1, 2, 5, 10, 20, 50, 100]) {
        step = multiple * unit;
        if (Math.floor(high / step) - Math.ceil(low / step) + 1 <= most) {
            break;
        }
    }
    const stepPower = Math.floor(Math.log10(step) + 1e-9);
    const decimals = Math.max(0, -stepPower);
    const values = [];
    for (let k = Math.ceil(low / step); k * step <= high; k += 1) {
        values.push(Number((k * step).toFixed(decimals)));
    }
    const full = values.map((value) => value.toFixed(decimals));
    if (full.every((text) => text.replace(/[-.]/g, "").length <= 6)) {
        return { values: values.map((value, i) => ({ value, text: full[i] })), power: "" };
    }
    const exponent = Math.floor(Math.log10(Math.max(...values.map(Math.abs))));
    const mantissaDecimals = Math.max(0, exponent - stepPower);
    return {
        values: values.map((value) => ({ value, text: (value / 10 ** exponent).toFixed(mantissaDecimals) })),
        power: `× 10${[...String(exponent)].map((c) => superscripts[c]).join("")}`,
    };
}

const overlaps = (a, b) => a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
const grown = (b, by) => ({ left: b.left - by, right: b.right + by, top: b.top - by, bottom: b.bottom + by });

// Where labels may not go: boxes, and points along the drawn lines and
// arcs, one per pixel, kept in cells of `cell` pixels for quick lookup.
class Obstacles {
    constructor(cell = 16) {
        this.cell = cell;
        this.boxes = [];
        this.cells = new Map();
    }

    addBox(b) {
        this.boxes.push(b);
    }

    addPoint(x, y) {
        const key = `${Math.floor(x / this.cell)},${Math.floor(y / this.cell)}`;
        if (!this.cells.has(key)) {
            this.cells.set(key, []);
        }
        this.cells.get(key).push(x, y);
    }

    addSegment(x1, y1, x2, y2) {
        const steps = Math.max(1, Math.ceil(Math.hypot(x2 - x1, y2 - y1)));
        for (let i = 0; i <= steps; i += 1) {
            this.addPoint(x1 + (x2 - x1) * i / steps, y1 + (y2 - y1) * i / steps);
        }
    }

    // The outline of a drawn element: a line, or any other shape sampled
    // along its length.
    addShape(shape) {
        if (shape instanceof SVGLineElement) {
            const [x1, y1, x2, y2] = ["x1", "y1", "x2", "y2"].map((name) => Number(shape.getAttribute(name)));
            this.addSegment(x1, y1, x2, y2);
            return;
        }
        const length = shape.getTotalLength();
        for (let at = 0; at <= length; at += 1) {
            const point = shape.getPointAtLength(at);
            this.addPoint(point.x, point.y);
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

// A picture under construction: the SVG, its width and font size, the
// plot's square, and the labels' obstacles.
class Drawing {
    constructor(svg, words) {
        this.svg = svg;
        this.words = words;
        this.width = Math.round(svg.getBoundingClientRect().width) || 400;
        this.font = parseFloat(getComputedStyle(svg).fontSize) || 12;
        this.gap = Math.round(this.font / 3);
        this.obstacles = new Obstacles();
        this.layers = {};
        for (const layer of ["grid", "shapes", "points", "labels"]) {
            this.layers[layer] = element("g");
            svg.append(this.layers[layer]);
        }
    }

    // A text, measured: its box when drawn at (0, 0).
    text(layer, attributes, content) {
        const node = element("text", attributes, content);
        this.layers[layer].append(node);
        this.measure(node);
        return node;
    }

    measure(node) {
        for (const line of node.children) {
            line.setAttribute("x", 0);
        }
        node.setAttribute("x", 0);
        node.setAttribute("y", 0);
        const b = node.getBBox();
        node.measured = { x: b.x, y: b.y, width: b.width, height: b.height };
    }

    // Puts `node`'s box with its top left corner at (left, top); each of
    // its lines starts there.
    moveText(node, left, top) {
        node.setAttribute("x", left - node.measured.x);
        node.setAttribute("y", top - node.measured.y);
        for (const line of node.children) {
            line.setAttribute("x", left - node.measured.x);
        }
        return { left, top, right: left + node.measured.width, bottom: top + node.measured.height };
    }

    // A fixed text, which later labels avoid: `place` gives its box's top
    // left corner from its measured width and height.
    fixedText(attributes, content, place) {
        const node = this.text("grid", attributes, content);
        const [left, top] = place(node.measured);
        this.obstacles.addBox(grown(this.moveText(node, left, top), 1));
    }

    // How wide the widest of the ticks' texts is.
    widest(values) {
        const nodes = values.map(({ text }) => this.text("grid", { class: "scale" }, text));
        const width = Math.max(...nodes.map((node) => node.measured.width));
        nodes.forEach((node) => node.remove());
        return width;
    }

    // The plane's box (the printed points and whatever else must show),
    // mapped onto a square plot with room around it for the labels and the
    // scale; one scale for both axes, the y axis up.
    setPlane(xs, ys, names) {
        const left = Math.min(...xs), right = Math.max(...xs);
        const bottom = Math.min(...ys), top = Math.max(...ys);
        const span = 1.3 * Math.max(right - left, top - bottom) || 1;
        this.middleX = (left + right) / 2;
        this.middleY = (bottom + top) / 2;
        this.names = names;
        const low = { x: this.middleX - span / 2, y: this.middleY - span / 2 };
        // The y ticks' widest text sets the left margin (fewer ticks have
        // no wider texts).
        const row = Math.ceil(this.font * 1.5);
        this.plotLeft = Math.ceil(this.widest(ticks(low.y, low.y + span).values) + 2 * this.gap);
        this.plotTop = row;
        this.side = this.width - this.plotLeft - 2 * row;
        this.scale = this.side / span;
        // As many ticks as fit, up to 8: `fits` says whether these do,
        // `apart` pixels from one another.
        const fitted = (from, fits) => {
            for (let most = 8; ; most -= 1) {
                const found = ticks(from, from + span, most);
                const step = found.values.length > 1 ? found.values[1].value - found.values[0].value : span;
                if (most === 2 || fits(found, step * this.scale)) {
                    return found;
                }
            }
        };
        this.ticks = {
            x: fitted(low.x, (found, apart) => apart > this.widest(found.values) + 2 * this.gap),
            y: fitted(low.y, (found, apart) => apart >= row),
        };
        this.bottomRow = this.plotTop + this.side + row;
    }

    x(value) { return this.plotLeft + this.side / 2 + (value - this.middleX) * this.scale; }
    y(value) { return this.plotTop + this.side / 2 - (value - this.middleY) * this.scale; }

    // The grid at the ticks with their values, the powers of ten, and the
    // two axes where they cross the plot, with their names.
    drawAxes() {
        const [low, high] = [this.plotTop, this.plotTop + this.side];
        const [first, last] = [this.plotLeft, this.plotLeft + this.side];
        for (const { value, text } of this.ticks.x.values) {
            const at = this.x(value);
            this.layers.grid.append(element("line", { class: "grid", "data-part": "grid", x1: at, y1: low, x2: at, y2: high }));
            // Centred under its grid line, within the picture.
            this.fixedText({ class: "scale", "data-part": "tick", "data-axis": "x", "data-value": value }, text,
                           ({ width }) => [Math.min(Math.max(0, at - width / 2), this.width - width), high + this.gap]);
        }
        for (const { value, text } of this.ticks.y.values) {
            const at = this.y(value);
            this.layers.grid.append(element("line", { class: "grid", "data-part": "grid", x1: first, y1: at, x2: last, y2: at }));
            this.fixedText({ class: "scale", "data-part": "tick", "data-axis": "y", "data-value": value }, text,
                           ({ width, height }) => [first - this.gap - width, at - height / 2]);
        }
        // The x axis's power of ten in a row of its own under the ticks,
        // at the right; the y axis's above its ticks.
        let next = this.bottomRow;
        if (this.ticks.x.power !== "") {
            const row = next;
            this.fixedText({ class: "scale" }, this.ticks.x.power, ({ width }) => [last - width, row]);
            next += Math.ceil(this.font * 1.5);
        }
        if (this.ticks.y.power !== "") {
            this.fixedText({ class: "scale" }, this.ticks.y.power, () => [0, 0]);
        }
        this.readoutRow = next;
        this.notesRow = next + Math.ceil(this.font * 1.5);
        // Each axis where it crosses the plot, and where its name goes.
        const crosses = (at, start) => at >= start - 0.5 && at <= start + this.side + 0.5;
        this.axes = [];
        if (crosses(this.y(0), low)) {
            this.shape({ class: "axis" }, "line", { x1: first, y1: this.y(0), x2: last, y2: this.y(0) });
            this.axes.push([this.names[0], last, this.y(0), 1, 0]);
        }
        if (crosses(this.x(0), first)) {
            this.shape({ class: "axis" }, "line", { x1: this.x(0), y1: low, x2: this.x(0), y2: high });
            this.axes.push([this.names[1], this.x(0), low, 0, -1]);
        }
    }

    // A drawn line or shape, which labels avoid.
    shape(attributes, name = "line", geometry = {}) {
        const node = element(name, { ...attributes, ...geometry });
        this.layers.shapes.append(node);
        return node;
    }

    // A line from (x1, y1) to (x2, y2) in the plane.
    line(attributes, x1, y1, x2, y2) {
        return this.shape(attributes, "line", { x1: this.x(x1), y1: this.y(y1), x2: this.x(x2), y2: this.y(y2) });
    }

    // A labelled point at the coordinates printed as `x` and `y`: a circle
    // that shows them, in the readout row, when hovered, touched or
    // focused.  Its label is placed later, with the others.
    point(label, x, y, direction) {
        const [px, py] = [this.x(Number(x)), this.y(Number(y))];
        const text = `${label} [${x}, ${y}]`;
        const group = element("g", { class: "point", tabindex: 0, role: "img", "aria-label": text });
        group.append(element("circle", { class: "dot", "data-label": label, "data-x": x, "data-y": y, cx: px, cy: py, r: 4 }));
        this.layers.points.append(group);
        this.obstacles.addBox({ left: px - 6, right: px + 6, top: py - 6, bottom: py + 6 });
        const name = element("text", { class: "point-label", "aria-hidden": "true" }, label);
        group.append(name);
        this.measure(name);
        const readout = element("text", { class: "coordinates", "aria-hidden": "true" }, text);
        group.append(readout);
        readout.setAttribute("x", this.plotLeft);
        readout.setAttribute("y", this.readoutRow + this.font);
        this.pending.push({ node: name, anchors: [{ x: px, y: py, direction }], order: 0 });
    }

    // Starts the labels: the points' and the parts' labels wait until every
    // line is drawn, then find their places in order.
    beginLabels() {
        this.pending = [];
    }

    // A label beside the segment from (x1, y1) to (x2, y2) in the plane,
    // preferably on the side away from the point `away` of the plane (the
    // triangle's third corner, say), or else on its right seen from its
    // start; labels of a lower `order` are placed first.
    segmentLabel(attributes, content, x1, y1, x2, y2, away, order) {
        const [sx, sy, ex, ey] = [this.x(x1), this.y(y1), this.x(x2), this.y(y2)];
        const length = Math.hypot(ex - sx, ey - sy) || 1;
        // A normal on the screen, whose y axis points down, turned to the
        // side away from `away`.
        let direction = [-(ey - sy) / length, (ex - sx) / length];
        if (away !== null) {
            const [px, py] = [this.x(away[0]) - (sx + ex) / 2, this.y(away[1]) - (sy + ey) / 2];
            if (direction[0] * px + direction[1] * py > 0) {
                direction = [-direction[0], -direction[1]];
            }
        }
        const anchors = [0.5, 0.4, 0.6, 0.3, 0.7, 0.2, 0.8].map((t) => ({
            x: sx + (ex - sx) * t, y: sy + (ey - sy) * t, direction,
        }));
        this.pending.push({ node: this.text("labels", attributes, content), anchors, order });
    }

    // A label near (x, y) of the viewBox, preferably towards `direction`.
    labelAt(attributes, content, x, y, direction, order) {
        this.pending.push({ node: this.text("labels", attributes, content), anchors: [{ x, y, direction }], order });
    }

    // Every line is drawn: the labels find their places, the axes' names
    // first, then the points', then the others by their order, each the
    // nearest free place around its anchors, the preferred direction first.
    placeLabels() {
        for (const shape of this.layers.shapes.children) {
            this.obstacles.addShape(shape);
        }
        for (const [name, x, y, dx, dy] of this.axes) {
            this.pending.push({ node: this.text("grid", { class: "axis-name" }, name),
                                anchors: [{ x, y, direction: [dx, dy] }], order: -1 });
        }
        this.pending.sort((a, b) => a.order - b.order);
        for (const { node, anchors } of this.pending) {
            let found = this.findPlace(node, anchors);
            // A long "name = value" far from its place, or with none, may
            // be nearer on two lines.
            if ((found === null || found.distance > 2 * this.font) && / = /.test(node.textContent)) {
                const [name, value] = node.textContent.split(" = ");
                const oneLine = node.textContent;
                node.replaceChildren(element("tspan", {}, `${name} =`), element("tspan", { dy: "1.2em" }, value));
                this.measure(node);
                const split = this.findPlace(node, anchors);
                if (split !== null && (found === null || split.distance < found.distance)) {
                    found = split;
                } else {
                    node.textContent = oneLine;
                    this.measure(node);
                }
            }
            // Nowhere free: beside the first anchor all the same.
            const place = found ?? { left: anchors[0].x + this.gap, top: anchors[0].y + this.gap };
            this.obstacles.addBox(grown(this.moveText(node, place.left, place.top), 1));
        }
    }

    // The nearest free place for `node` around its anchors, its preferred
    // direction first: its box's top left corner and its distance from the
    // anchor; or null.
    findPlace(node, anchors) {
        const bounds = { left: 0, top: 0, right: this.width, bottom: this.bottomRow };
        const turns = [0, 1, -1, 2, -2, 3, -3, 4, -4, 5, -5, 6, -6, 7, -7, 8].map((k) => k * Math.PI / 8);
        const { width, height } = node.measured;
        for (let distance = this.gap; distance <= this.width; distance += this.gap) {
            for (const anchor of anchors) {
                const base = Math.atan2(anchor.direction[1], anchor.direction[0]);
                for (const turn of turns) {
                    const [ux, uy] = [Math.cos(base + turn), Math.sin(base + turn)];
                    // The box's centre, `distance` beyond the anchor along
                    // u from the box's nearest edge.
                    const reach = distance + Math.min(Math.abs(ux) < 1e-9 ? Infinity : width / 2 / Math.abs(ux),
                                                      Math.abs(uy) < 1e-9 ? Infinity : height / 2 / Math.abs(uy));
                    const left = anchor.x + ux * reach - width / 2, top = anchor.y + uy * reach - height / 2;
                    const b = { left, top, right: left + width, bottom: top + height };
                    if (b.left >= bounds.left && b.right <= bounds.right && b.top >= bounds.top &&
                        b.bottom <= bounds.bottom && this.obstacles.isFree(grown(b, 2))) {
                        return { left, top, distance };
                    }
                }
            }
        }
        return null;
    }

    // A sentence in the picture, under the plot, where a drawing would
    // mislead: broken into lines as wide as the picture.
    note(content) {
        const node = element("text", { class: "note", "data-part": "note" });
        this.layers.labels.append(node);
        let line = element("tspan", { x: this.gap, dy: 0 });
        node.append(line);
        for (const word of content.split(" ")) {
            const before = line.textContent;
            line.textContent = before === "" ? word : `${before} ${word}`;
            if (before !== "" && line.getComputedTextLength() > this.width - 2 * this.gap) {
                line.textContent = before;
                line = element("tspan", { x: this.gap, dy: "1.3em" }, word);
                node.append(line);
            }
        }
        node.setAttribute("y", this.notesRow + this.font);
        this.notesRow += node.getBBox().height + this.gap;
    }

    // The SVG's size, now that its rows are known.
    finish() {
        const height = Math.ceil(Math.max(this.notesRow, this.bottomRow));
        this.svg.setAttribute("viewBox", `0 0 ${this.width} ${height}`);
        this.svg.setAttribute("width", this.width);
        this.svg.setAttribute("height", height);
    }
}

function describe(svg, title, desc) {
    svg.prepend(element("title", { id: `${svg.id}-title` }, title), element("desc", { id: `${svg.id}-desc` }, desc));
    svg.setAttribute("aria-labelledby", `${svg.id}-title ${svg.id}-desc`);
}

const unit = (dx, dy) => {
    const length = Math.hypot(dx, dy);
    return length === 0 ? null : [dx / length, dy / length];
};

// dizidarodaz: the vertices A to H around the centre S.
function octagon(drawing, { vertices, centre }) {
    const [centreX, centreY] = [centre.x, centre.y];
    const { words } = drawing;
    describe(drawing.svg, words.octagon(`[${centreX}, ${centreY}]`),
             words.vertices(vertices.map((v) => `${v.label} [${v.x}, ${v.y}]`).join("; ")));
    drawing.setPlane([...vertices.map((v) => Number(v.x)), Number(centreX)],
                     [...vertices.map((v) => Number(v.y)), Number(centreY)], ["x", "y"]);
    drawing.drawAxes();
    drawing.beginLabels();
    const [cx, cy] = [drawing.x(Number(centreX)), drawing.y(Number(centreY))];
    const degenerate = vertices.every((v) => Number(v.x) === Number(centreX) && Number(v.y) === Number(centreY));
    if (degenerate) {
        drawing.note(words.coincide);
    } else {
        const outline = vertices.map((v) => `${drawing.x(Number(v.x))},${drawing.y(Number(v.y))}`).join(" ");
        drawing.shape({ class: "octagon" }, "polygon", { points: outline });
        const [a] = vertices;
        drawing.line({ class: "radius", "data-part": "radius" }, Number(centreX), Number(centreY), Number(a.x), Number(a.y));
        for (const v of vertices) {
            // Each letter outside the octagon, away from the centre.
            const away = unit(drawing.x(Number(v.x)) - cx, drawing.y(Number(v.y)) - cy) ?? [1, -1];
            drawing.point(v.label, v.x, v.y, away);
        }
    }
    drawing.point("S", centreX, centreY, [-1, 1]);
    drawing.placeLabels();
}

// The complex plane with the origin 0, the point z = a + bi, the vector
// to it and the circle of radius `radius` about the origin, with the label
// `name` = radius along the vector (or under the origin, for z = 0), over
// what `under` draws, if anything.  A zero vector has no arrowhead.
function complexPlane(drawing, a, b, radius, name, vectorPart, under) {
    const reach = Math.max(Number(radius), Math.abs(Number(a)), Math.abs(Number(b)));
    drawing.setPlane([-reach, reach], [-reach, reach], ["Re", "Im"]);
    drawing.drawAxes();
    drawing.beginLabels();
    const [ox, oy, zx, zy] = [drawing.x(0), drawing.y(0), drawing.x(Number(a)), drawing.y(Number(b))];
    const direction = unit(zx - ox, zy - oy);
    const label = `${name} = ${radius}`;
    if (direction === null) {
        drawing.labelAt({ class: "modulus-label" }, label, ox, oy, [0, 1], 1);
    } else {
        under?.();
        drawing.shape({ class: "modulus-circle" }, "circle", { cx: ox, cy: oy, r: Number(radius) * drawing.scale });
        drawing.line({ class: "vector", "data-part": vectorPart }, 0, 0, Number(a), Number(b));
        // The arrowhead at z, drawn as a shape of its own so that labels
        // avoid it too.
        const [ux, uy] = direction;
        const [bx, by] = [zx - 10 * ux, zy - 10 * uy];
        drawing.shape({ class: "arrow-head" }, "path", {
            d: `M${zx},${zy}L${bx - 4 * uy},${by + 4 * ux}L${bx + 4 * uy},${by - 4 * ux}Z`,
        });
        // Away from the corner of the right angle, (a, 0).
        drawing.segmentLabel({ class: "modulus-label" }, label, 0, 0, Number(a), Number(b), [Number(a), 0], 2);
    }
    drawing.point("0", "0", "0", direction === null ? [-1, 1] : [-direction[0], -direction[1]]);
    drawing.point("z", a, b, direction ?? [1, -1]);
    drawing.placeLabels();
}

// cmodulus: the right triangle with the legs |a| and |b| and the
// hypotenuse |z|.
function modulus(drawing, { a, b, modulus: m }) {
    const z = `${a} + ${b}i`;
    const [legA, legB] = [a, b].map((part) => part.replace(/^-/, ""));
    const { words } = drawing;
    describe(drawing.svg, words.plane(z), words.modulus(a, b, z, legA, legB, m));
    const shapes = () => {
        const [na, nb] = [Number(a), Number(b)];
        drawing.line({ class: "leg", "data-part": "leg-a" }, 0, 0, na, 0);
        drawing.line({ class: "leg", "data-part": "leg-b" }, na, 0, na, nb);
        if (na !== 0 && nb !== 0) {
            const [fx, fy] = [drawing.x(na), drawing.y(0)];
            const [sx, sy] = [-Math.sign(na) * 8, Math.sign(nb) * -8];
            drawing.shape({ class: "right-angle" }, "path", { d: `M${fx + sx},${fy}L${fx + sx},${fy + sy}L${fx},${fy + sy}` });
        }
        // Outside the triangle.
        drawing.segmentLabel({ class: "leg-label" }, `|a| = ${legA}`, 0, 0, na, 0, [na, nb], 3);
        drawing.segmentLabel({ class: "leg-label" }, `|b| = ${legB}`, na, 0, na, nb, [0, 0], 3);
    };
    complexPlane(drawing, a, b, m, "|z|", "modulus", shapes);
    if (Number(m) === 0) {
        drawing.note(words.zeroModulus);
    }
}

// trigform: r along the vector, the angle α from the positive real axis
// (in degrees, or nan), and the projections r cos α and r sin α on the
// axes.
function trigonometric(drawing, { a, b, modulus: r, angle: alpha }) {
    const hasAngle = !alpha.endsWith("nan");
    const z = `${a} + ${b}i`;
    const { words } = drawing;
    describe(drawing.svg, words.trigonometric(z), words.polar(a, b, z, r, hasAngle ? alpha : null));
    const shapes = () => {
        const [na, nb] = [Number(a), Number(b)];
        drawing.line({ class: "projection" }, na, nb, na, 0);
        drawing.line({ class: "projection" }, na, nb, 0, nb);
        const [ox, oy] = [drawing.x(0), drawing.y(0)];
        const radians = Number(alpha) * Math.PI / 180;
        const arc = Math.max(2 * drawing.font, Number(r) * drawing.scale * 0.3);
        const [endX, endY] = [ox + arc * Math.cos(radians), oy - arc * Math.sin(radians)];
        // Counter-clockwise on the screen for a positive angle (the y axis
        // points down there): sweep flag 0; the long way past 180.
        const sweep = radians < 0 ? 1 : 0;
        const large = Math.abs(radians) > Math.PI ? 1 : 0;
        drawing.shape({ class: "angle-arc", "data-part": "angle" }, "path",
                      { d: `M${ox + arc},${oy}A${arc},${arc} 0 ${large} ${sweep} ${endX},${endY}` });
        const half = radians / 2;
        drawing.labelAt({ class: "angle-label" }, `α = ${alpha}°`, ox + arc * Math.cos(half), oy - arc * Math.sin(half),
                        [Math.cos(half), -Math.sin(half)], 1);
    };
    complexPlane(drawing, a, b, r, "r", "r", hasAngle ? shapes : null);
    if (!hasAngle) {
        drawing.note(words.noAngle);
    }
}

const pictures = { dizidarodaz: octagon, cmodulus: modulus, trigform: trigonometric };

// Draws into `svg`, which must be shown, the picture of `result` (what
// readResult read), in the words of `words` (a language's picture texts).
export function drawPicture(svg, result, words) {
    svg.replaceChildren();
    svg.removeAttribute("viewBox");
    const drawing = new Drawing(svg, words);
    pictures[result.program](drawing, result);
    drawing.finish();
}
