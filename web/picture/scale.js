// The plane of a picture mapped onto its square plot: one scale for both
// axes, the y axis up, with room around the plot for the labels and the
// scale, and the ticks that fit at that scale.
import { textBox } from "./text.js";
import { ticks } from "./ticks.js";

// How wide the widest of the ticks' texts is.
const widest = (values, font) => Math.max(...values.map(({ text }) => textBox([text], font).width));

// As many ticks as fit from `from` over `span`, up to 8: `fits(found,
// apart)` says whether these do, `apart` pixels from one another.
function fitted(from, span, scale, fits) {
    for (let most = 8; ; most -= 1) {
        const found = ticks(from, from + span, most);
        const step = found.values.length > 1 ? found.values[1].value - found.values[0].value : span;
        if (most === 2 || fits(found, step * scale)) {
            return found;
        }
    }
}

// The plane that shows the box of `xs` and `ys` (the printed points and
// whatever else must show) in a picture `width` pixels wide, with texts in
// `font`: where the plot stands (plotLeft, plotTop, side), the scale, the
// ticks of each axis, the row under the x ticks, and x(value) and
// y(value), which map a coordinate to the picture's pixels.
export function planeFor(xs, ys, width, font) {
    const gap = Math.round(font.size / 3);
    const left = Math.min(...xs), right = Math.max(...xs);
    const bottom = Math.min(...ys), top = Math.max(...ys);
    const span = 1.3 * Math.max(right - left, top - bottom) || 1;
    const middleX = (left + right) / 2;
    const middleY = (bottom + top) / 2;
    const low = { x: middleX - span / 2, y: middleY - span / 2 };
    // The y ticks' widest text sets the left margin (fewer ticks have no
    // wider texts).
    const row = Math.ceil(font.size * 1.5);
    const plotLeft = Math.ceil(widest(ticks(low.y, low.y + span).values, font) + 2 * gap);
    const plotTop = row;
    const side = width - plotLeft - 2 * row;
    const scale = side / span;
    return {
        gap, row, plotLeft, plotTop, side, scale,
        ticks: {
            x: fitted(low.x, span, scale, (found, apart) => apart > widest(found.values, font) + 2 * gap),
            y: fitted(low.y, span, scale, (found, apart) => apart >= row),
        },
        bottomRow: plotTop + side + row,
        x: (value) => plotLeft + side / 2 + (value - middleX) * scale,
        y: (value) => plotTop + side / 2 - (value - middleY) * scale,
    };
}
