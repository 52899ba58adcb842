// Small helpers of the plane's geometry, on the screen.

// The unit vector along (dx, dy), or null for a zero vector.
export function unit(dx, dy) {
    const length = Math.hypot(dx, dy);
    return length === 0 ? null : [dx / length, dy / length];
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
