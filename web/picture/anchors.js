// Where a label beside a segment may stand: anchors along the segment's
// middle part, each with the direction in which the label goes from it.

// The anchors of a label beside the segment from `start` to `end` on the
// screen, along its middle part, towards the side away from the point
// `away` (or its right seen from its start, where that is null); and that
// middle part, its `own` line, where it stands rather than by an end that
// it shares with another line.
export function alongSegment([sx, sy], [ex, ey], away) {
    const length = Math.hypot(ex - sx, ey - sy) || 1;
    // A normal on the screen, whose y axis points down.
    let direction = [-(ey - sy) / length, (ex - sx) / length];
    if (away !== null && direction[0] * (away[0] - (sx + ex) / 2) + direction[1] * (away[1] - (sy + ey) / 2) > 0) {
        direction = [-direction[0], -direction[1]];
    }
    const anchors = [0.5, 0.4, 0.6, 0.3, 0.7, 0.2, 0.8].map((t) => ({
        x: sx + (ex - sx) * t, y: sy + (ey - sy) * t, direction,
    }));
    return { anchors, own: [anchors.at(-2), anchors.at(-1)].map(({ x, y }) => [x, y]) };
}
