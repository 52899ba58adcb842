// How the picture's parts look: each differs from the others in line style
// or in its label as well as in colour.  Written once, here: the build
// turns it into the style sheet's rules for the page, and a downloaded
// picture carries it in each element's style attribute.  A value that
// names a colour of the palette (palette.js) is that colour.
import { palettes } from "./palette.js";

export const fontFamily = 'ui-monospace, "DejaVu Sans Mono", Menlo, Consolas, monospace';

// Every text has a halo of the background, so that the grid under it does
// not cross it; the halo is painted under the text.
const texts = {
    fill: "text", "paint-order": "stroke", stroke: "background", "stroke-width": "3px",
    "stroke-linejoin": "round",
};

// The parts, by class.
const parts = {
    grid: { stroke: "grid" },
    axis: { stroke: "axis" },
    "axis-name": { fill: "muted" },
    scale: { fill: "muted" },
    octagon: { fill: "blue", "fill-opacity": "0.08", stroke: "blue", "stroke-width": "2" },
    radius: { stroke: "blue", "stroke-dasharray": "5 4" },
    leg: { stroke: "gray", "stroke-width": "2", "stroke-dasharray": "2 3" },
    "right-angle": { fill: "none", stroke: "gray" },
    "leg-label": { fill: "muted" },
    note: { fill: "muted" },
    projection: { stroke: "gray", "stroke-dasharray": "4 3" },
    // A dot is easier to hover and to touch than it looks: 25 pixels
    // across, with its unseen stroke, so that a touch 12 pixels from its
    // centre hits it wherever an engine rounds the dot's place.
    dot: { fill: "text", stroke: "transparent", "stroke-width": "17px" },
    "point-label": { "font-weight": "bold" },
    "modulus-circle": { fill: "none", stroke: "blue", "stroke-dasharray": "4 3" },
    "modulus-label": { fill: "blue" },
    vector: { stroke: "red", "stroke-width": "2" },
    "arrow-head": { fill: "red" },
    "angle-arc": { fill: "none", stroke: "green", "stroke-width": "2" },
    "angle-label": { fill: "green" },
    // A point's coordinates show on the page when it is hovered or
    // focused; in a file, never.
    coordinates: { visibility: "hidden" },
};

const declarations = (properties, colour) => Object.entries(properties)
    .map(([name, value]) => `${name}:${value in palettes.light ? colour(value) : value}`).join(";");

// The style sheet's part: the palette and the monospaced font as custom
// properties, the colours light, dark and on paper, and the parts' rules.
export function styleSheet() {
    const custom = (palette) => Object.entries(palette).map(([name, value]) => `--${name}:${value}`).join(";");
    const variable = (name) => `var(--${name})`;
    return [
        `:root{${custom(palettes.light)};--monospace:${fontFamily}}`,
        `@media (prefers-color-scheme: dark){:root{${custom(palettes.dark)}}}`,
        `@media print{:root{${custom(palettes.paper)}}}`,
        ".picture{font-family:var(--monospace)}",
        `.picture text{${declarations(texts, variable)}}`,
        ...Object.entries(parts).map(([name, properties]) => `.picture .${name}{${declarations(properties, variable)}}`),
    ].join("\n");
}

// The style attribute of an element `tag` of the classes `classes`, in
// paper's colours.
export function styleOf(tag, classes) {
    const properties = { ...(tag === "text" ? texts : {}) };
    for (const name of classes) {
        Object.assign(properties, parts[name]);
    }
    return declarations(properties, (name) => palettes.paper[name]);
}
