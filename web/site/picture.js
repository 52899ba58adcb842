// The picture beside a program's terminal: what its printed numbers say,
// drawn from those numbers as printed (never computed a second time), in an
// SVG whose y axis points up and whose two axes share one scale, over a
// grid with round ticks.
//
// Each labelled point is a circle with data-label, and data-x and data-y
// holding its coordinates as printed, centred where the numbers put it; it
// shows them when hovered, touched or focused.  The drawing is in pixels
// of the SVG's own viewBox: the coordinates, which may be near 2^31, are
// mapped to it in double precision, never handed to the SVG engine as
// they are.  The parts that the tests look for carry data-part.

const svgNamespace = "http://www.w3.org/2000/svg";
const size = 400;    // the viewBox's width and height
const margin = 56;   // room for the labels and the scale around the plot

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
// 2 or 5 times a power of ten, the finest that gives at most 8 of them.
// Each is { value, text }: the value written in full, or, where that
// would take more than 6 digits, as a multiple of one power of ten for the
// whole axis, which `power` then names ("× 10⁹").
function ticks(low, high) {
    const span = high - low;
    const unit = 10 ** Math.floor(Math.log10(span / 8));
    let step = unit;
    for (const multiple of [1, 2, 5, 10, 20]) {
        step = multiple * unit;
        if (Math.floor(high / step) - Math.ceil(low / step) + 1 <= 8) {
            break;
        }
    }
    const decimals = Math.max(0, -Math.floor(Math.log10(step) + 1e-9));
    const values = [];
    for (let k = Math.ceil(low / step); k * step <= high; k += 1) {
        values.push(Number((k * step).toFixed(decimals)));
    }
    const full = values.map((value) => value.toFixed(decimals));
    if (full.every((text) => text.replace(/[-.]/g, "").length <= 6)) {
        return { values: values.map((value, i) => ({ value, text: full[i] })), power: "" };
    }
    const exponent = Math.floor(Math.log10(Math.max(...values.map(Math.abs))));
    const power = 10 ** exponent;
    const mantissaDecimals = Math.max(0, exponent - Math.floor(Math.log10(step) + 1e-9));
    const written = `× 10${[...String(exponent)].map((c) => superscripts[c]).join("")}`;
    return {
        values: values.map((value) => ({ value, text: (value / power).toFixed(mantissaDecimals) })),
        power: written,
    };
}

// The mapping from the plane to the viewBox: the box [left, right] x
// [bottom, top] centred in the plot, one scale for both axes.
class Plane {
    constructor(xs, ys) {
        const left = Math.min(...xs), right = Math.max(...xs);
        const bottom = Math.min(...ys), top = Math.max(...ys);
        // A little room around the points, for their labels; all points in
        // one place, which any scale shows, get a unit square.
        const span = 1.15 * Math.max(right - left, top - bottom) || 1;
        this.scale = (size - 2 * margin) / span;
        this.middleX = (left + right) / 2;
        this.middleY = (bottom + top) / 2;
        this.left = this.middleX - span / 2;
        this.right = this.middleX + span / 2;
        this.bottom = this.middleY - span / 2;
        this.top = this.middleY + span / 2;
    }

    x(value) { return size / 2 + (value - this.middleX) * this.scale; }
    y(value) { return size / 2 - (value - this.middleY) * this.scale; }

    // A frame around the plot, the grid at the ticks with their values,
    // and the two axes where they cross the plot.
    drawAxes(svg, names = ["x", "y"]) {
        const low = margin, high = size - margin;
        svg.append(element("rect", { class: "frame", x: low, y: low, width: high - low, height: high - low }));
        const across = ticks(this.left, this.right);
        for (const { value, text } of across.values) {
            const at = this.x(value);
            svg.append(element("line", { class: "grid", "data-part": "grid", x1: at, y1: low, x2: at, y2: high }));
            svg.append(element("text", { class: "scale", "data-part": "tick", "data-axis": "x", "data-value": value,
                                         x: at, y: high + 16, "text-anchor": "middle" }, text));
        }
        const up = ticks(this.bottom, this.top);
        for (const { value, text } of up.values) {
            const at = this.y(value);
            svg.append(element("line", { class: "grid", "data-part": "grid", x1: low, y1: at, x2: high, y2: at }));
            svg.append(element("text", { class: "scale", "data-part": "tick", "data-axis": "y", "data-value": value,
                                         x: low - 6, y: at + 4, "text-anchor": "end" }, text));
        }
        if (across.power !== "") {
            svg.append(element("text", { class: "scale", x: high, y: high + 34, "text-anchor": "end" }, across.power));
        }
        if (up.power !== "") {
            svg.append(element("text", { class: "scale", x: low, y: low - 8, "text-anchor": "end" }, up.power));
        }
        if (this.bottom <= 0 && 0 <= this.top) {
            svg.append(element("line", { class: "axis", x1: low, y1: this.y(0), x2: high, y2: this.y(0) }));
            svg.append(element("text", { class: "axis-name", x: high + 6, y: this.y(0) + 4 }, names[0]));
        }
        if (this.left <= 0 && 0 <= this.right) {
            svg.append(element("line", { class: "axis", x1: this.x(0), y1: low, x2: this.x(0), y2: high }));
            svg.append(element("text", { class: "axis-name", x: this.x(0), y: low - 6, "text-anchor": "middle" },
                               names[1]));
        }
    }

    // A labelled point at the coordinates printed as `x` and `y`: a circle
    // that shows them when hovered, touched or focused.
    drawPoint(svg, label, x, y, textOffset = [8, -8]) {
        const [px, py] = [this.x(Number(x)), this.y(Number(y))];
        const coordinates = `[${x}, ${y}]`;
        const point = element("g", { class: "point", tabindex: 0, role: "img", "aria-label": `${label} ${coordinates}` });
        point.append(element("circle", { class: "dot", "data-label": label, "data-x": x, "data-y": y, cx: px, cy: py, r: 4 }));
        point.append(element("text", { class: "point-label", x: px + textOffset[0], y: py + textOffset[1],
                                       "aria-hidden": "true" }, label));
        point.append(element("text", { class: "coordinates", x: px + textOffset[0], y: py + textOffset[1] + 14,
                                       "aria-hidden": "true" }, coordinates));
        svg.append(point);
    }

    // A line from (x1, y1) to (x2, y2) in the plane.
    drawLine(svg, attributes, x1, y1, x2, y2) {
        const line = element("line", { ...attributes, x1: this.x(x1), y1: this.y(y1), x2: this.x(x2), y2: this.y(y2) });
        svg.append(line);
        return line;
    }
}

function describe(svg, title, desc) {
    svg.append(element("title", { id: `${svg.id}-title` }, title));
    svg.append(element("desc", { id: `${svg.id}-desc` }, desc));
    svg.setAttribute("aria-labelledby", `${svg.id}-title ${svg.id}-desc`);
}

// A sentence in the picture, where a drawing would mislead.
function note(svg, text) {
    svg.append(element("text", { class: "note", "data-part": "note", x: size / 2, y: size - 6, "text-anchor": "middle" },
                       text));
}

// dizidarodaz: "A [x, y]" to "H [x, y]", one line each; the centre S is the
// first pair that the user typed, which the program read.
function octagon(svg, printed, typed) {
    const vertices = [...printed.matchAll(/([A-H]) \[([^,\]]+), ([^\]]+)\]/g)]
        .map(([, label, x, y]) => ({ label, x, y, text: `${label} [${x}, ${y}]` }));
    const [centreX, centreY] = typed.match(/[+-]?\d+/g).slice(0, 2);
    if (vertices.length !== 8) {
        return false;
    }
    describe(svg, `The octagon A to H around the centre S [${centreX}, ${centreY}]`,
             `Vertices: ${vertices.map((v) => v.text).join("; ")}.`);
    const plane = new Plane([...vertices.map((v) => Number(v.x)), Number(centreX)],
                            [...vertices.map((v) => Number(v.y)), Number(centreY)]);
    plane.drawAxes(svg);
    const [cx, cy] = [plane.x(Number(centreX)), plane.y(Number(centreY))];
    const degenerate = vertices.every((v) => Number(v.x) === Number(centreX) && Number(v.y) === Number(centreY));
    if (degenerate) {
        note(svg, "All eight vertices coincide with the centre.");
    } else {
        const outline = vertices.map((v) => `${plane.x(Number(v.x))},${plane.y(Number(v.y))}`).join(" ");
        svg.append(element("polygon", { class: "octagon", points: outline }));
        const [a] = vertices;
        plane.drawLine(svg, { class: "radius", "data-part": "radius" }, Number(centreX), Number(centreY),
                       Number(a.x), Number(a.y));
        for (const v of vertices) {
            // Each letter outside the octagon, away from the centre.
            const dx = plane.x(Number(v.x)) - cx, dy = plane.y(Number(v.y)) - cy;
            const length = Math.hypot(dx, dy) || 1;
            plane.drawPoint(svg, v.label, v.x, v.y, [14 * dx / length - 4, 14 * dy / length + 4]);
        }
    }
    plane.drawPoint(svg, "S", centreX, centreY, [-14, 16]);
    return true;
}

// The complex plane with the origin 0, the point z = a + bi, the vector
// to it and the circle of radius `radius` about the origin.  A zero vector
// has no arrowhead.
function complexPlane(svg, a, b, radius, vectorPart) {
    const reach = Math.max(Number(radius), Math.abs(Number(a)), Math.abs(Number(b)));
    const plane = new Plane([-reach, reach], [-reach, reach]);
    plane.drawAxes(svg, ["Re", "Im"]);
    const [ox, oy] = [plane.x(0), plane.y(0)];
    const r = Number(radius) * plane.scale;
    if (r > 0) {
        svg.append(element("circle", { class: "modulus-circle", cx: ox, cy: oy, r }));
        plane.drawLine(svg, { class: "vector", "data-part": vectorPart, "marker-end": `url(#${svg.id}-arrow)` },
                       0, 0, Number(a), Number(b));
    }
    plane.drawPoint(svg, "0", "0", "0", [-14, 16]);
    plane.drawPoint(svg, "z", a, b);
    return plane;
}

function arrowMarker(svg) {
    const defs = element("defs");
    const marker = element("marker", { id: `${svg.id}-arrow`, viewBox: "0 0 10 10", refX: 10, refY: 5,
                                       markerWidth: 8, markerHeight: 8, orient: "auto-start-reverse" });
    marker.append(element("path", { d: "M0,0L10,5L0,10z", class: "arrow-head" }));
    defs.append(marker);
    svg.append(defs);
}

// A label beside the middle of the segment from (x1, y1) to (x2, y2) in
// the viewBox, `away` pixels off it to its left (seen from its start), or
// to its right for a negative `away`; the text runs away from the segment.
function segmentLabel(svg, attributes, text, x1, y1, x2, y2, away = 12) {
    const length = Math.hypot(x2 - x1, y2 - y1) || 1;
    const nx = -(y2 - y1) / length * Math.sign(away), ny = (x2 - x1) / length * Math.sign(away);
    const distance = Math.abs(away);
    const anchor = Math.abs(nx) < 0.3 ? "middle" : nx > 0 ? "start" : "end";
    svg.append(element("text", { ...attributes, x: (x1 + x2) / 2 + distance * nx,
                                 y: (y1 + y2) / 2 + distance * ny + 4 + 6 * Math.sign(ny), "text-anchor": anchor },
                       text));
}

// cmodulus: "|a + bi| = m.": the right triangle with the legs |a| and |b|
// and the hypotenuse |z|.
function modulus(svg, printed) {
    const found = printed.match(/^\|(-?\d+) \+ (-?\d+)i\| = (\S+)\.$/m);
    if (found === null) {
        return false;
    }
    const [, a, b, m] = found;
    describe(svg, `${a} + ${b}i in the complex plane`,
             `The origin 0 at [0, 0]; z = ${a} + ${b}i at [${a}, ${b}]; the legs |a| = ${Math.abs(a)} and ` +
             `|b| = ${Math.abs(b)}; the hypotenuse and the circle of radius |z| = ${m}.`);
    arrowMarker(svg);
    if (Number(m) === 0) {
        note(svg, "z = 0 lies at the origin: its modulus is 0.");
    }
    const plane = complexPlane(svg, a, b, m, "modulus");
    // The origin, the foot of the leg b on the real axis, and z.
    const [ox, oy, zx, zy] = [plane.x(0), plane.y(0), plane.x(Number(a)), plane.y(Number(b))];
    if (Number(m) !== 0) {
        plane.drawLine(svg, { class: "leg", "data-part": "leg-a" }, 0, 0, Number(a), 0);
        plane.drawLine(svg, { class: "leg", "data-part": "leg-b" }, Number(a), 0, Number(a), Number(b));
        if (Number(a) !== 0 && Number(b) !== 0) {
            const sx = Math.sign(Number(a)) * -8, sy = Math.sign(Number(b)) * -8;
            svg.append(element("path", { class: "right-angle",
                                         d: `M${zx + sx},${oy}L${zx + sx},${oy + sy}L${zx},${oy + sy}` }));
        }
        const side = Math.sign(Number(a) * Number(b)) || 1;
        segmentLabel(svg, { class: "leg-label" }, `|a| = ${Math.abs(a)}`, ox, oy, zx, oy, 14 * side);
        segmentLabel(svg, { class: "leg-label" }, `|b| = ${Math.abs(b)}`, zx, oy, zx, zy, 14 * side);
        segmentLabel(svg, { class: "modulus-label" }, `|z| = ${m}`, ox, oy, zx, zy, -14 * side);
    } else {
        svg.append(element("text", { class: "modulus-label", x: ox, y: oy + 30, "text-anchor": "middle" }, `|z| = ${m}`));
    }
    return true;
}

// trigform: "a+i*b = r*(cos(α)+i*sin(α))", α in degrees or nan: r along
// the vector, the angle from the positive real axis, and the projections
// r cos α and r sin α on the axes.
function trigonometric(svg, printed) {
    const found = printed.match(/^(-?\d+)\+i\*(-?\d+) = (\S+)\*\(cos\((\S+?)\)\+i\*sin\(\S+?\)\)$/m);
    if (found === null) {
        return false;
    }
    const [, a, b, r, alpha] = found;
    const hasAngle = alpha !== "nan" && alpha !== "-nan";
    describe(svg, `${a} + ${b}i in trigonometric form`,
             `The origin 0 at [0, 0]; z = ${a} + ${b}i at [${a}, ${b}]; r = ${r}; ` +
             (hasAngle ? `the angle from the positive real axis α = ${alpha}°.` : "no angle (α is nan)."));
    arrowMarker(svg);
    if (!hasAngle) {
        note(svg, "z = 0 has no direction, so α is not defined (nan).");
    }
    const plane = complexPlane(svg, a, b, r, "r");
    const [ox, oy, zx, zy] = [plane.x(0), plane.y(0), plane.x(Number(a)), plane.y(Number(b))];
    if (hasAngle) {
        plane.drawLine(svg, { class: "projection" }, Number(a), Number(b), Number(a), 0);
        plane.drawLine(svg, { class: "projection" }, Number(a), Number(b), 0, Number(b));
        segmentLabel(svg, { class: "modulus-label" }, `r = ${r}`, ox, oy, zx, zy, -14);
        const degrees = Number(alpha);
        const radians = degrees * Math.PI / 180;
        const arc = Math.max(18, Number(r) * plane.scale * 0.3);
        const endX = ox + arc * Math.cos(radians), endY = oy - arc * Math.sin(radians);
        // Counter-clockwise on the screen for a positive angle (the y axis
        // points down there): sweep flag 0; the long way past 180.
        const sweep = degrees < 0 ? 1 : 0;
        const large = Math.abs(degrees) > 180 ? 1 : 0;
        svg.append(element("path", { class: "angle-arc", "data-part": "angle",
                                     d: `M${ox + arc},${oy}A${arc},${arc} 0 ${large} ${sweep} ${endX},${endY}` }));
        const half = radians / 2;
        svg.append(element("text", { class: "angle-label", x: ox + (arc + 14) * Math.cos(half),
                                     y: oy - (arc + 14) * Math.sin(half) + 4 }, `α = ${alpha}°`));
    } else {
        svg.append(element("text", { class: "modulus-label", x: ox, y: oy + 30, "text-anchor": "middle" }, `r = ${r}`));
    }
    return true;
}

const pictures = { dizidarodaz: octagon, cmodulus: modulus, trigform: trigonometric };

// Draws into `svg` the picture of what `program` printed on stdout
// (`printed`) after reading `typed`; returns false, drawing nothing, when
// the output is not a result.
export function drawPicture(svg, program, printed, typed) {
    svg.replaceChildren();
    svg.setAttribute("viewBox", `0 0 ${size} ${size}`);
    return pictures[program]?.(svg, printed, typed) ?? false;
}
