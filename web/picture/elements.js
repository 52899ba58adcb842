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
// (px, py) on the screen: its dot, and its coordinates beside it (above
// and to its right, or wherever else a picture `width` pixels wide has
// room), which show when it is hovered, touched or focused.
export function pointGroup(label, x, y, px, py, font, width) {
    const text = `${label} [${x}, ${y}]`;
    const box = textBox([text], font);
    const left = px + 8 + box.width <= width ? px + 8 : Math.max(0, px - 8 - box.width);
    const top = py - 8 - box.height >= 0 ? py - 8 - box.height : py + 8;
    return node("g", { class: "point", tabindex: 0, role: "img", "aria-label": text }, [
        node("circle", { class: "dot", "data-label": label, "data-x": x, "data-y": y, cx: px, cy: py, r: 4 }),
        node("text", { class: "coordinates", "aria-hidden": "true", x: left - box.x, y: top - box.y }, text),
    ]);
}
