// The elements of a picture, as a tree that svg.js draws: each
// { tag, attributes, text } or { tag, attributes, children }; a text at a
// place, with its box; and a labelled point.
import { labelLineHeight, textBox } from "./text.js";

export const node = (tag, attributes = {}, content = []) =>
    ({ tag, attributes, ...(typeof content === "string" ? { text: content } : { children: content }) });

// A text of `lines` with its box's top left corner at (left, top), each of
// its lines starting there: the element and its box.
export function textAt(attributes, lines, left, top, font, lineHeight = labelLineHeight) {
    const measured = textBox(lines, font, lineHeight);
    const [x, y] = [left - measured.x, top - measured.y];
    const content = lines.length === 1 ? lines[0]
        : lines.map((line, i) => node("tspan", i === 0 ? { x } : { x, dy: `${lineHeight}em` }, line));
    const box = { left, top, right: left + measured.width, bottom: top + measured.height };
    return { element: node("text", { ...attributes, x, y }, content), box };
}

// The point `label` at the coordinates printed as `x` and `y` (texts), at
// (px, py) on the screen: its dot, which its label and its coordinates
// (`readout`) join once they have their places.
export function pointGroup(label, x, y, px, py) {
    return node("g", { class: "point", tabindex: 0, role: "img", "aria-label": readout(label, x, y) }, [
        node("circle", { class: "dot", "data-label": label, "data-x": x, "data-y": y, cx: px, cy: py, r: 4 }),
    ]);
}

// What a point shows of itself when it is hovered, touched or focused.
export const readout = (label, x, y) => `${label} [${x}, ${y}]`;
