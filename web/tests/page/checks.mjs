// What is wrong with a pane after a case: its transcript and status
// against the native program's, its picture against the printed numbers,
// and the picture's layout on the screen.
import { loadProgram } from "../../page/programs.js";
import { readResult } from "../../page/results.js";
import { program } from "./setup.mjs";

// The program's module (programs/NAME.js), which says what the picture of
// its result must show.
const programModule = await loadProgram(program);
const { expected } = programModule;

// Whether the points' screen centres are the printed numbers under one
// map x -> left + s x, y -> top - s y with s > 0 (the y axis up): fitted
// by least squares, every point within a pixel of it.
export function checkScale(points, centres) {
    const problems = [];
    const n = points.length;
    const mean = (values) => values.reduce((a, b) => a + b, 0) / n;
    const mx = mean(points.map((p) => p.x)), my = mean(points.map((p) => p.y));
    const sx = mean(centres.map((c) => c.x)), sy = mean(centres.map((c) => c.y));
    let covariance = 0, variance = 0;
    points.forEach((p, i) => {
        covariance += (p.x - mx) * (centres[i].x - sx) - (p.y - my) * (centres[i].y - sy);
        variance += (p.x - mx) ** 2 + (p.y - my) ** 2;
    });
    const s = variance === 0 ? 0 : covariance / variance;
    if (variance !== 0 && !(s > 0)) {
        problems.push(`the picture's scale is ${s}, not positive (is the y axis up?)`);
    }
    points.forEach((p, i) => {
        const x = sx + s * (p.x - mx), y = sy - s * (p.y - my);
        const off = Math.hypot(centres[i].x - x, centres[i].y - y);
        if (off > 1) {
            problems.push(`point ${p.label} is ${off.toFixed(2)} px from where ${p.text} puts it`);
        }
    });
    return problems;
}

export const overlap = (a, b) => a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;

// Whether `values` are round ticks: distinct, increasing multiples of one
// step of 1, 2 or 5 times a power of ten.
export function roundTicks(values) {
    if (values.length < 2) {
        return false;
    }
    const step = values[1] - values[0];
    const mantissa = step / 10 ** Math.floor(Math.log10(step));
    const nice = [1, 2, 5, 10].some((m) => Math.abs(mantissa - m) < 1e-6);
    return nice && values.every((value, i) => i === 0 || Math.abs(value - values[i - 1] - step) < step * 1e-6) &&
        values.every((value) => Math.abs(value / step - Math.round(value / step)) < 1e-6);
}

const superscripts = "⁰¹²³⁴⁵⁶⁷⁸⁹";

// What a tick's `text` says its value is, with its axis's `common` part:
// the text as written, or times the power of ten that "× 10⁹" names, or
// added to the base that "2147483000 +" names; and how far off that may
// be, half a unit of the text's last digit.
function tickSays(text, common = "") {
    const decimals = text.includes(".") ? text.length - text.indexOf(".") - 1 : 0;
    const power = common.match(/^× 10([⁻⁰¹²³⁴⁵⁶⁷⁸⁹]+)$/);
    const base = common.match(/^(-?\d+) \+$/);
    const exponent = power === null ? 0
        : Number([...power[1]].map((c) => (c === "⁻" ? "-" : superscripts.indexOf(c))).join(""));
    const value = Number(text) * 10 ** exponent + (base === null ? 0 : Number(base[1]));
    return { value, within: 0.5 * 10 ** (exponent - decimals) };
}

// What is wrong with the ticks' texts: a text that does not say its tick's
// value, as a reader takes it, or one that two ticks of an axis share.
export function checkTickTexts(ticks, commons) {
    const problems = [];
    for (const axis of ["x", "y"]) {
        const texts = ticks.filter((tick) => tick.axis === axis);
        for (const { value, text } of texts) {
            const says = tickSays(text, commons[axis]);
            if (!(Math.abs(says.value - value) <= says.within * (1 + 1e-9))) {
                problems.push(`the ${axis} tick at ${value} reads "${text}"${commons[axis] ? ` with "${commons[axis]}"` : ""}`);
            }
        }
        const shown = texts.map(({ text }) => text);
        if (new Set(shown).size !== shown.length) {
            problems.push(`the ${axis} axis's ticks repeat a text: ${shown.join(", ")}`);
        }
    }
    return problems;
}

// The picture after a run that printed `shown` (status 0) after reading
// `typed`, or none.
export function checkPicture(shown, typed, state) {
    const problems = [];
    if (state.picture === null) {
        return ["no picture after a result"];
    }
    const result = readResult(programModule, shown, typed);
    if (result === null) {
        return [`the test reads no result in ${JSON.stringify(shown)}`];
    }
    const isDegenerate = expected.degenerate(result);
    // The points that the picture shows, where their data-x and data-y put
    // them under one scale; the printed ones among them, as printed.
    const shownPoints = state.centres.map((c) => ({ label: c.label, x: Number(c.printedX), y: Number(c.printedY),
                                                    text: `${c.label} [${c.printedX}, ${c.printedY}]` }));
    problems.push(...checkScale(shownPoints, state.centres));
    for (const p of expected.drawn(result)) {
        const found = state.centres.find((c) => c.label === p.label);
        if (found === undefined || found.printedX !== p.x.text || found.printedY !== p.y.text) {
            problems.push(`the picture does not show ${p.label} at [${p.x.text}, ${p.y.text}]`);
        }
    }
    if (isDegenerate !== (state.notes.length > 0)) {
        problems.push(`the picture's notes are ${JSON.stringify(state.notes)}`);
    }
    for (const part of isDegenerate ? [] : expected.parts) {
        if (!state.parts.includes(part)) {
            problems.push(`the picture has no ${part}`);
        }
    }
    // Round ticks, two or more on each axis, at one step for both, so
    // that the grid's cells are squares.
    const steps = [];
    for (const axis of ["x", "y"]) {
        const values = state.ticks.filter((tick) => tick.axis === axis).map((tick) => tick.value);
        if (!roundTicks(values)) {
            problems.push(`the ${axis} axis's ticks ${values} are not round, distinct and increasing`);
        }
        steps.push(values[1] - values[0]);
    }
    if (!(Math.abs(steps[0] - steps[1]) <= 1e-9 * Math.max(...steps))) {
        problems.push(`the axes' ticks are ${steps[0]} and ${steps[1]} apart: the grid's cells are not squares`);
    }
    problems.push(...checkTickTexts(state.ticks, state.tickCommons));
    if (state.grid === 0) {
        problems.push("the picture has no grid");
    }
    for (const label of expected.labels(result)) {
        if (!state.texts.includes(label)) {
            problems.push(`the picture does not show "${label}"`);
        }
    }
    if (state.title === "" || !expected.points(result).every((p) => state.desc.includes(`[${p.x.text}, ${p.y.text}]`))) {
        problems.push(`the picture's title and description do not list the points: "${state.title}", "${state.desc}"`);
    }
    if (state.foreignReferences.length > 0) {
        problems.push(`the picture refers to ${state.foreignReferences} outside itself`);
    }
    const width = state.picture.right - state.picture.left;
    if (Math.abs(state.drawnWidth - width) > 1) {
        problems.push(`the picture is ${width} px wide, drawn for ${state.drawnWidth} px`);
    }
    if (overlap(state.picture, state.terminal)) {
        problems.push("the picture covers the terminal");
    }
    return problems;
}

// The contrast ratio of two colours written as CSS "rgb(r, g, b)".
export function contrast(first, second) {
    const luminance = (colour) => {
        const [r, g, b] = colour.match(/[\d.]+/g).slice(0, 3).map((c) => {
            const v = Number(c) / 255;
            return v <= 0.04045 ? v / 12.92 : ((v + 0.055) / 1.055) ** 2.4;
        });
        return 0.2126 * r + 0.7152 * g + 0.0722 * b;
    };
    const [light, dark] = [luminance(first), luminance(second)].sort((a, b) => b - a);
    return (light + 0.05) / (dark + 0.05);
}

// How far the box b lies from the nearest of `points`.
export const boxToPoints = (b, points) => Math.min(...points.map(([x, y]) =>
    Math.hypot(Math.max(b.left - x, 0, x - b.right), Math.max(b.top - y, 0, y - b.bottom))));

// What is wrong with the picture's layout: labels over one another, over a
// point or across a line, a label that stands further than 20 px from the
// part that it names or nearer another part, labels under 12 px
// (`smallest`), too little contrast, or the picture or the terminal's last
// line out of view.
export function checkLayout(layout, smallest = 12) {
    const problems = [];
    for (const label of layout.labels.filter(({ names }) => names !== null)) {
        const away = boxToPoints(label.box, layout.parts[label.names] ?? []);
        const nearer = Object.entries(layout.parts)
            .filter(([part, points]) => part !== label.names && boxToPoints(label.box, points) + 1 < away);
        if (away > 20 || nearer.length > 0) {
            problems.push(`the label "${label.text}" stands ${away.toFixed(1)} px from its ${label.names}` +
                          nearer.map(([part]) => `, nearer the ${part}`).join(""));
        }
    }
    const inner = (b) => ({ left: b.left + 0.5, right: b.right - 0.5, top: b.top + 0.5, bottom: b.bottom - 0.5 });
    // No two tick texts touch: 2 pixels between them at the least.
    const ticks = layout.labels.filter((label) => label.tick);
    ticks.forEach((tick, i) => {
        for (const other of ticks.slice(i + 1)) {
            const grown = { left: tick.box.left - 2, right: tick.box.right + 2, top: tick.box.top - 2,
                            bottom: tick.box.bottom + 2 };
            if (overlap(grown, other.box)) {
                problems.push(`the ticks "${tick.text}" and "${other.text}" touch`);
            }
        }
    });
    layout.labels.forEach((label, i) => {
        const b = inner(label.box);
        for (const other of layout.labels.slice(i + 1)) {
            if (overlap(b, inner(other.box))) {
                problems.push(`the labels "${label.text}" and "${other.text}" overlap`);
            }
        }
        if (layout.dots.some((dot) => overlap(b, dot))) {
            problems.push(`the label "${label.text}" covers a point`);
        }
        const crossing = layout.points.find(([x, y]) => b.left < x && x < b.right && b.top < y && y < b.bottom);
        if (crossing !== undefined) {
            problems.push(`a line crosses the label "${label.text}" at ${crossing.map(Math.round)}`);
        }
        if (label.height < smallest) {
            problems.push(`the label "${label.text}" is ${label.height.toFixed(1)} px high`);
        }
        if (contrast(label.colour, layout.background) < 4.5) {
            problems.push(`the label "${label.text}" has a contrast of ${contrast(label.colour, layout.background).toFixed(2)}`);
        }
    });
    for (const { part, colour } of layout.colours) {
        if (contrast(colour, layout.background) < 3) {
            problems.push(`the ${part} has a contrast of ${contrast(colour, layout.background).toFixed(2)}`);
        }
    }
    // A grid that a projector shows, and ticks that take a quarter of the
    // picture's width at the most.
    if (layout.gridColour !== null && contrast(layout.gridColour, layout.background) < 1.5) {
        problems.push(`the grid has a contrast of ${contrast(layout.gridColour, layout.background).toFixed(2)}`);
    }
    const quarter = (layout.picture.right - layout.picture.left) / 4;
    for (const tick of layout.labels.filter((label) => label.tick && label.box.right - label.box.left > quarter)) {
        problems.push(`the tick "${tick.text}" is wider than a quarter of the picture`);
    }
    const { picture, terminal, viewport } = layout;
    if (picture.top < -0.5 || picture.bottom > viewport.height + 0.5 || picture.right > viewport.width + 0.5) {
        problems.push(`the picture (${Math.round(picture.top)}..${Math.round(picture.bottom)} px) is not in the viewport`);
    }
    if (terminal.bottom < 0 || terminal.bottom > viewport.height) {
        problems.push("the terminal's last line is out of view");
    }
    return problems;
}


// What is wrong with the pane's `state` after a case where the native
// program `shown` this, and its `last` run ended so (native.mjs), or
// still waits.
export function checkOutcome(state, shown, last, waiting, width) {
    const problems = [];
    if (state.transcript !== shown) {
        problems.push(`the terminal holds\n${state.transcript}\n  where the native program shows\n${shown}`);
    }
    if (state.state !== (waiting ? "waiting" : "ended")) {
        problems.push(`the pane is ${state.state}, not ${waiting ? "waiting" : "ended"}`);
    }
    if (last !== null && !waiting && state.status !== String(last.status)) {
        problems.push(`exit status ${state.status}, where the native program's is ${last.status}`);
    }
    if (last !== null && last.status === 0) {
        problems.push(...checkPicture(last.shown, last.typed, state));
    } else if (last !== null && state.picture !== null) {
        problems.push("a picture after an error");
    }
    // The transcript's last line shows inside the terminal, not scrolled
    // away within it.
    const { lastLine, terminal } = state;
    if (lastLine !== null && (lastLine.top < terminal.top - 0.5 || lastLine.bottom > terminal.bottom + 0.5)) {
        problems.push(`the transcript's last line (${Math.round(lastLine.top)}..${Math.round(lastLine.bottom)} px) ` +
                      `does not show in the terminal (${Math.round(terminal.top)}..${Math.round(terminal.bottom)} px)`);
    }
    if (state.pageWidth > width || state.terminal.left < 0 || state.terminal.right > width) {
        problems.push(`the page is ${state.pageWidth} px wide, the terminal at ${state.terminal.left}..${state.terminal.right} px`);
    }
    return problems;
}
