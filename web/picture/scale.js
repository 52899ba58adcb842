// The plane of a picture mapped onto its square plot: one scale for both
// axes, the y axis up, with room around the plot for the labels and the
// scale, and the ticks that fit at that scale: the same step on both axes,
// so that every grid cell is a square, and two ticks or more on each.
import { labelGap, rowHeight, textBox } from "./text.js";
import { finerStep, stepFor, ticksOf, twoOrMore } from "./ticks.js";

// How wide the widest of the ticks' texts is.
const widest = (values, font) => Math.max(...values.map(({ text }) => textBox([text], font).width));

// The coarsest step that fits from `from` over `span`, with up to `ticks`
// ticks: `fits(ticks, apart)` says whether these do, `apart` pixels from
// one another.
function fittedStep(from, span, scale, fits, ticks) {
    for (let most = ticks; ; most -= 1) {
        const step = stepFor(from, from + span, most);
        if (most === 2 || fits(ticksOf(from, from + span, step), step * scale)) {
            return step;
        }
    }
}

// The plane that shows the box of `xs` and `ys` (the printed points and
// whatever else must show) in a picture `width` pixels wide, with texts in
// `font`, and at most `most` ticks on an axis: where the plot stands
// (plotLeft, plotTop, side), the scale, the ticks of each axis, the row
// under the x ticks, and x(value) and y(value), which map a coordinate to
// the picture's pixels.
export function planeFor(xs, ys, width, font, most = 8) {
    const gap = labelGap(font);
    const left = Math.min(...xs), right = Math.max(...xs);
    const bottom = Math.min(...ys), top = Math.max(...ys);
    const span = 1.3 * Math.max(right - left, top - bottom) || 1;
    const middleX = (left + right) / 2;
    const middleY = (bottom + top) / 2;
    const low = { x: middleX - span / 2, y: middleY - span / 2 };
    const row = rowHeight(font);
    // The plot as wide as the y ticks' texts let it be, and as high as the
    // row above it, for the y axis's common part, leaves it.
    const plane = (plotLeft, plotTop) => {
        const side = width - plotLeft - 2 * row;
        const scale = side / span;
        let step = Math.max(
            fittedStep(low.x, span, scale, (found, apart) => apart > widest(found.values, font) + 2 * gap, most),
            fittedStep(low.y, span, scale, (_, apart) => apart >= row, most));
        while (!twoOrMore(low.x, low.x + span, step) || !twoOrMore(low.y, low.y + span, step)) {
            step = finerStep(step);
        }
        const ticks = { x: ticksOf(low.x, low.x + span, step), y: ticksOf(low.y, low.y + span, step) };
        return { plotLeft, plotTop, side, scale, ticks };
    };
    let fitted = plane(Math.ceil(2 * gap), row);
    for (let tries = 0; tries < 2; tries += 1) {
        const needed = { left: Math.ceil(widest(fitted.ticks.y.values, font) + 2 * gap),
                         top: fitted.ticks.y.common === "" ? row : 2 * row };
        if (needed.left === fitted.plotLeft && needed.top === fitted.plotTop) {
            break;
        }
        fitted = plane(Math.max(needed.left, fitted.plotLeft), needed.top);
    }
    const { plotLeft, plotTop, side, scale } = fitted;
    return {
        gap, row, ...fitted,
        bottomRow: plotTop + side + row,
        x: (value) => plotLeft + side / 2 + (value - middleX) * scale,
        y: (value) => plotTop + side / 2 - (value - middleY) * scale,
    };
}
