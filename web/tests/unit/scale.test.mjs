// The plane on the plot: one scale for both axes, the y axis up, the
// points inside the plot, and ticks that do not crowd.
import assert from "node:assert/strict";
import { test } from "node:test";
import { planeFor } from "../../picture/scale.js";
import { textBox } from "../../picture/text.js";
import { font } from "./font.mjs";

const boxes = [
    { xs: [0, 10], ys: [-10, 10] },
    { xs: [-2147483648, 2147483647], ys: [-2147483648, 2147483647] },
    { xs: [1000000, 1000001], ys: [999999, 1000001] },
    { xs: [5, 5], ys: [-5, -5] },
];

for (const width of [320, 448]) {
    for (const { xs, ys } of boxes) {
        test(`the plane of ${xs} × ${ys} at ${width} px`, () => {
            const plane = planeFor(xs, ys, width, font);
            const inside = (value, from) => value >= from && value <= from + plane.side;
            for (const x of xs) {
                assert.ok(inside(plane.x(x), plane.plotLeft), `x ${x} at ${plane.x(x)}`);
            }
            for (const y of ys) {
                assert.ok(inside(plane.y(y), plane.plotTop), `y ${y} at ${plane.y(y)}`);
            }
            // One scale, the y axis up.
            const [x0, x1] = [plane.x(xs[0]), plane.x(xs[0] + 1)];
            const [y0, y1] = [plane.y(ys[0]), plane.y(ys[0] + 1)];
            assert.ok(Math.abs((x1 - x0) - (y0 - y1)) < 1e-6 * plane.scale + 1e-9);
            assert.ok(y1 < y0);
            // The x ticks' texts fit between their grid lines.
            const x = plane.ticks.x.values;
            const widest = Math.max(...x.map(({ text }) => textBox([text], font).width));
            if (x.length > 1) {
                assert.ok((x[1].value - x[0].value) * plane.scale > widest, `${x.map((t) => t.text)}`);
            }
            assert.ok(plane.plotLeft + plane.side <= width);
        });
    }
}
