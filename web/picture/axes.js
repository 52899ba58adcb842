// A picture's grid at the ticks with their values, their common parts, and
// the two axes where they cross the plot, with their names.
import { node } from "./elements.js";
import { textBox } from "./text.js";

// Draws them on `figure`, whose plane is set: the row under the scale
// (`bottomRow`), lower where the x ticks had to go lower, and the row
// where notes under the plot start (`notesRow`), below the common parts.
export function drawAxes(figure) {
    const { plane, gap, font, width } = figure;
    const [low, high] = [plane.plotTop, plane.plotTop + plane.side];
    const [first, last] = [plane.plotLeft, plane.plotLeft + plane.side];
    // The y ticks' texts right of their grid lines' ends; then the x
    // ticks' row under the plot, and lower where a y tick's text at the
    // corner would touch one of them.
    const yBoxes = [];
    for (const { value, text } of plane.ticks.y.values) {
        const at = figure.y(value);
        figure.grid(node("line", { class: "grid", "data-part": "grid", x1: first, y1: at, x2: last, y2: at }));
        yBoxes.push(figure.fixedText({ class: "scale", "data-part": "tick", "data-axis": "y", "data-value": value,
                                       "aria-hidden": "true" }, text,
                                     ({ width: w, height }) => [first - gap - w, at - height / 2]));
    }
    // Centred under its grid line, within the picture.
    const xPlaces = plane.ticks.x.values.map(({ value, text }) => {
        const at = figure.x(value);
        const { width: w } = textBox([text], font);
        return { value, text, at, left: Math.min(Math.max(0, at - w / 2), width - w), width: w };
    });
    // Two pixels apart at the least, and one more for the text boxes'
    // rounding, which differs between engines (WebKit's by 1/64 px).
    const apart = 3;
    let top = high + gap;
    for (const y of yBoxes) {
        if (xPlaces.some((x) => x.left < y.right + apart && y.left - apart < x.left + x.width)) {
            top = Math.max(top, y.bottom + apart);
        }
    }
    const bottomRow = plane.bottomRow + top - (high + gap);
    for (const { value, text, at, left } of xPlaces) {
        figure.grid(node("line", { class: "grid", "data-part": "grid", x1: at, y1: low, x2: at, y2: high }));
        figure.fixedText({ class: "scale", "data-part": "tick", "data-axis": "x", "data-value": value,
                           "aria-hidden": "true" }, text, () => [left, top]);
    }
    // The x axis's common part ("× 10⁹", "2147483000 +") in a row of its
    // own under the ticks, at the right; the y axis's in the row above.
    let notesRow = bottomRow;
    const common = (axis) => ({ class: "scale", "data-part": "tick-common", "data-axis": axis, "aria-hidden": "true" });
    if (plane.ticks.x.common !== "") {
        const row = notesRow;
        figure.fixedText(common("x"), plane.ticks.x.common, ({ width: w }) => [last - w, row]);
        notesRow += plane.row;
    }
    if (plane.ticks.y.common !== "") {
        figure.fixedText(common("y"), plane.ticks.y.common, () => [0, 0]);
    }
    // Each axis where it crosses the plot, and its name at its end.
    const crosses = (at, start) => at >= start - 0.5 && at <= start + plane.side + 0.5;
    const axisName = (name, x, y, direction) =>
        figure.labelAt({ class: "axis-name" }, name, x, y, direction, -1, { layer: "grid" });
    if (crosses(figure.y(0), low)) {
        const y = figure.y(0);
        figure.screenLine({ class: "axis" }, [first, y], [last, y], true);
        axisName(figure.names[0], last, y, [1, 0]);
    }
    if (crosses(figure.x(0), first)) {
        const x = figure.x(0);
        figure.screenLine({ class: "axis" }, [x, low], [x, high], true);
        axisName(figure.names[1], x, low, [0, -1]);
    }
    return { bottomRow, notesRow };
}
