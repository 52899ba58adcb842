// The picture beside a program's terminal: what its printed numbers say,
// drawn from those numbers as printed (never computed a second time), in an
// SVG whose y axis points up and whose two axes share one scale.
//
// Each labelled point is a circle with a data-label attribute, centred
// where the numbers put it.  The drawing is in pixels of the SVG's own
// viewBox: the coordinates, which may be near 2^31, are mapped to it in
// double precision, never handed to the SVG engine as they are.

const svgNamespace = "http://www.w3.org/2000/svg";
const size = 400;    // the viewBox's width and height
const margin = 48;   // room for the labels and the scale around the plot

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

// A label for the scale: three significant digits, short enough for the
// margin ("-2.15B" for -2147483648).
const scaleFormat = new Intl.NumberFormat("en-US", { notation: "compact", maximumSignificantDigits: 3 });
const scaleLabel = (value) => scaleFormat.format(value);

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

    // A frame around the plot with the scale at its edges, and the two axes
    // where they cross it.
    drawAxes(svg, names = ["x", "y"]) {
        const low = margin, high = size - margin;
        svg.append(element("rect", { class: "frame", x: low, y: low, width: high - low, height: high - low }));
        if (this.bottom <= 0 && 0 <= this.top) {
            svg.append(element("line", { class: "axis", x1: low, y1: this.y(0), x2: high, y2: this.y(0) }));
            svg.append(element("text", { class: "axis-name", x: high + 6, y: this.y(0) + 4 }, names[0]));
        }
        if (this.left <= 0 && 0 <= this.right) {
            svg.append(element("line", { class: "axis", x1: this.x(0), y1: low, x2: this.x(0), y2: high }));
            svg.append(element("text", { class: "axis-name", x: this.x(0), y: low - 6, "text-anchor": "middle" },
                               names[1]));
        }
        const tick = { class: "scale" };
        svg.append(element("text", { ...tick, x: low, y: high + 16, "text-anchor": "start" }, scaleLabel(this.left)));
        svg.append(element("text", { ...tick, x: high, y: high + 16, "text-anchor": "end" }, scaleLabel(this.right)));
        svg.append(element("text", { ...tick, x: low - 4, y: high, "text-anchor": "end" }, scaleLabel(this.bottom)));
        svg.append(element("text", { ...tick, x: low - 4, y: low + 10, "text-anchor": "end" }, scaleLabel(this.top)));
    }

    // A labelled point at (x, y).
    drawPoint(svg, label, x, y, textOffset = [8, -8]) {
        const [px, py] = [this.x(x), this.y(y)];
        svg.append(element("circle", { class: "point", "data-label": label, cx: px, cy: py, r: 4 }));
        svg.append(element("text", { class: "point-label", x: px + textOffset[0], y: py + textOffset[1],
                                     "aria-hidden": "true" }, label));
    }
}

function describe(svg, title, desc) {
    svg.append(element("title", { id: `${svg.id}-title` }, title));
    svg.append(element("desc", { id: `${svg.id}-desc` }, desc));
    svg.setAttribute("aria-labelledby", `${svg.id}-title ${svg.id}-desc`);
}

// dizidarodaz: "A [x, y]" to "H [x, y]", one line each; the centre is the
// first pair that the user typed, which the program read.
function octagon(svg, printed, typed) {
    const vertices = [...printed.matchAll(/([A-H]) \[([^,\]]+), ([^\]]+)\]/g)]
        .map(([, label, x, y]) => ({ label, x: Number(x), y: Number(y), text: `${label} [${x}, ${y}]` }));
    const [centreX, centreY] = typed.match(/[+-]?\d+/g).slice(0, 2).map(Number);
    if (vertices.length !== 8) {
        return false;
    }
    describe(svg, `The octagon A to H around the centre [${centreX}, ${centreY}]`,
             `Vertices: ${vertices.map((v) => v.text).join("; ")}.`);
    const plane = new Plane([...vertices.map((v) => v.x), centreX], [...vertices.map((v) => v.y), centreY]);
    plane.drawAxes(svg);
    const outline = vertices.map((v) => `${plane.x(v.x)},${plane.y(v.y)}`).join(" ");
    svg.append(element("polygon", { class: "octagon", points: outline }));
    const [cx, cy] = [plane.x(centreX), plane.y(centreY)];
    svg.append(element("path", { class: "centre", d: `M${cx - 5},${cy - 5}L${cx + 5},${cy + 5}M${cx - 5},${cy + 5}L${cx + 5},${cy - 5}` }));
    for (const v of vertices) {
        // Each letter outside the octagon, away from the centre.
        const dx = plane.x(v.x) - cx, dy = plane.y(v.y) - cy;
        const length = Math.hypot(dx, dy) || 1;
        plane.drawPoint(svg, v.label, v.x, v.y, [12 * dx / length - 4, 12 * dy / length + 4]);
    }
    return true;
}

// The complex plane with the origin 0, the point z = a + bi, the vector
// to it and the circle of radius `radius` about the origin, labelled
// `radiusLabel`.
function complexPlane(svg, a, b, radius, radiusLabel) {
    const reach = Math.max(radius, Math.abs(a), Math.abs(b));
    const plane = new Plane([-reach, reach], [-reach, reach]);
    plane.drawAxes(svg, ["Re", "Im"]);
    const [ox, oy] = [plane.x(0), plane.y(0)];
    const r = radius * plane.scale;
    if (r > 0) {
        svg.append(element("circle", { class: "modulus-circle", cx: ox, cy: oy, r }));
    }
    svg.append(element("text", { class: "modulus-label", x: ox, y: oy + r + 16, "text-anchor": "middle" },
                       radiusLabel));
    svg.append(element("line", { class: "vector", x1: ox, y1: oy, x2: plane.x(a), y2: plane.y(b),
                                  "marker-end": `url(#${svg.id}-arrow)` }));
    plane.drawPoint(svg, "0", 0, 0, [-14, 16]);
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

// cmodulus: "|a + bi| = m."
function modulus(svg, printed) {
    const found = printed.match(/^\|(-?\d+) \+ (-?\d+)i\| = (\S+)\.$/m);
    if (found === null) {
        return false;
    }
    const [, a, b, m] = found;
    describe(svg, `${a} + ${b}i in the complex plane`,
             `The origin 0 at [0, 0]; z = ${a} + ${b}i at [${a}, ${b}]; the circle of radius |z| = ${m}.`);
    arrowMarker(svg);
    complexPlane(svg, Number(a), Number(b), Number(m), `|z| = ${m}`);
    return true;
}

// trigform: "a+i*b = r*(cos(α)+i*sin(α))", α in degrees or nan.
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
    const plane = complexPlane(svg, Number(a), Number(b), Number(r), `r = ${r}`);
    if (hasAngle) {
        const degrees = Number(alpha);
        const radians = degrees * Math.PI / 180;
        const [ox, oy] = [plane.x(0), plane.y(0)];
        const arc = Math.max(14, Number(r) * plane.scale * 0.3);
        const endX = ox + arc * Math.cos(radians), endY = oy - arc * Math.sin(radians);
        // Counter-clockwise on the screen for a positive angle (the y axis
        // points down there): sweep flag 0.
        const sweep = degrees < 0 ? 1 : 0;
        svg.append(element("path", { class: "angle-arc", d: `M${ox + arc},${oy}A${arc},${arc} 0 0 ${sweep} ${endX},${endY}` }));
        const half = radians / 2;
        svg.append(element("text", { class: "angle-label", x: ox + (arc + 12) * Math.cos(half),
                                     y: oy - (arc + 12) * Math.sin(half) + 4 }, `α = ${alpha}°`));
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
