// Small helpers of the plane's geometry, on the screen.

// The unit vector along (dx, dy), or null for a zero vector.
export function unit(dx, dy) {
    const length = Math.hypot(dx, dy);
    return length === 0 ? null : [dx / length, dy / length];
}

// The points of the segment from `start` to `end`, a pixel apart.
export function pointsAlong(start, end) {
    const steps = Math.max(1, Math.ceil(Math.hypot(end[0] - start[0], end[1] - start[1])));
    return Array.from({ length: steps + 1 }, (_, i) =>
        [start[0] + (end[0] - start[0]) * i / steps, start[1] + (end[1] - start[1]) * i / steps]);
}

// The points of an arc about (cx, cy) of `radius`, from the angle `from`
// to `to` (radians, counter-clockwise with the y axis up), a pixel apart.
export function arcPoints(cx, cy, radius, from, to) {
    const steps = Math.max(1, Math.ceil(Math.abs(to - from) * radius));
    return Array.from({ length: steps + 1 }, (_, i) => {
        const angle = from + (to - from) * i / steps;
        return [cx + radius * Math.cos(angle), cy - radius * Math.sin(angle)];
    });
}

// The arc of `arcPoints` as an SVG path of its own: counter-clockwise
// with the y axis up where `to` is the greater angle, which on the screen,
// whose y axis points down, is the sweep flag 0, and clockwise (1) where
// it is the smaller; the long way beyond half a turn.
export function arcPath(cx, cy, radius, from, to) {
    const at = (angle) => `${cx + radius * Math.cos(angle)},${cy - radius * Math.sin(angle)}`;
    const sweep = to < from ? 1 : 0;
    const large = Math.abs(to - from) > Math.PI ? 1 : 0;
    return `M${at(from)}A${radius},${radius} 0 ${large} ${sweep} ${at(to)}`;
}

// How far the point p lies from the segment from a to b.
export function pointToSegment([x, y], [x1, y1], [x2, y2]) {
    const [dx, dy] = [x2 - x1, y2 - y1];
    const t = Math.max(0, Math.min(1, ((x - x1) * dx + (y - y1) * dy) / (dx * dx + dy * dy || 1)));
    return Math.hypot(x - (x1 + t * dx), y - (y1 + t * dy));
}

const cross = (o, p, q) => (p[0] - o[0]) * (q[1] - o[1]) - (p[1] - o[1]) * (q[0] - o[0]);
const crosses = (a, b, c, d) => cross(a, b, c) * cross(a, b, d) < 0 && cross(c, d, a) * cross(c, d, b) < 0;

// How far the box b ({ left, top, right, bottom }) lies from the segment
// from a to c: 0 where they meet.
export function boxToSegment(b, a, c) {
    const inside = ([x, y]) => x >= b.left && x <= b.right && y >= b.top && y <= b.bottom;
    const corners = [[b.left, b.top], [b.right, b.top], [b.right, b.bottom], [b.left, b.bottom]];
    if (inside(a) || inside(c) || corners.some((p, i) => crosses(p, corners[(i + 1) % 4], a, c))) {
        return 0;
    }
    const toBox = ([x, y]) => Math.hypot(Math.max(b.left - x, 0, x - b.right), Math.max(b.top - y, 0, y - b.bottom));
    return Math.min(...corners.map((p) => pointToSegment(p, a, c)), toBox(a), toBox(c));
}

// How far the box b lies from the line through `points`, in order (or
// from the one point).
export function boxToLine(b, points) {
    let nearest = boxToSegment(b, points[0], points[0]);
    for (let i = 1; i < points.length; i += 1) {
        nearest = Math.min(nearest, boxToSegment(b, points[i - 1], points[i]));
    }
    return nearest;
}

// Whether the boxes a and b ({ left, top, right, bottom }) overlap, and b
// grown by `by` on each side.
export const overlaps = (a, b) => a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
export const grown = (b, by) => ({ left: b.left - by, right: b.right + by, top: b.top - by, bottom: b.bottom + by });
