// A laid-out picture (draw.js) as SVG: drawn into the page's <svg>, or as
// a file of its own, which carries its styles in the light colours.
import { fontFamily, styleOf } from "./style.js";

const svgNamespace = "http://www.w3.org/2000/svg";

function toNode({ tag, attributes, text, children }) {
    const element = document.createElementNS(svgNamespace, tag);
    for (const [name, value] of Object.entries(attributes)) {
        element.setAttribute(name, String(value));
    }
    if (text !== undefined) {
        element.textContent = text;
    } else {
        element.append(...children.map(toNode));
    }
    return element;
}

// Draws `picture` into `svg`, the page's.
export function drawInto(svg, picture) {
    svg.replaceChildren(...picture.children.map(toNode));
    svg.setAttribute("viewBox", `0 0 ${picture.width} ${picture.height}`);
    svg.setAttribute("width", picture.width);
    svg.setAttribute("height", picture.height);
    svg.setAttribute("aria-labelledby", `${picture.id}-title`);
    svg.setAttribute("aria-describedby", `${picture.id}-desc`);
}

const escaped = (text) => String(text).replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;")
    .replace(/"/g, "&quot;");

function toText({ tag, attributes, text, children }) {
    const { class: classes = "", tabindex, ...kept } = attributes;
    const style = styleOf(tag, classes.split(" ").filter((name) => name !== ""));
    const written = Object.entries({ ...kept, ...(style === "" ? {} : { style }) })
        .map(([name, value]) => ` ${name}="${escaped(value)}"`).join("");
    const content = text !== undefined ? escaped(text) : children.map(toText).join("");
    return `<${tag}${written}>${content}</${tag}>`;
}

// `picture` as a standalone SVG file, its texts `fontSize` pixels high,
// each element's style written into it, in the light colours, for paper.
export function pictureFile(picture, fontSize) {
    const { width, height, id } = picture;
    const root = `<svg xmlns="${svgNamespace}" viewBox="0 0 ${width} ${height}" width="${width}" ` +
        `height="${height}" role="group" aria-labelledby="${id}-title" aria-describedby="${id}-desc" ` +
        `style="font-family:${escaped(fontFamily)};font-size:${fontSize}px;background:#fff">`;
    return `<?xml version="1.0" encoding="UTF-8"?>\n${root}${picture.children.map(toText).join("")}</svg>\n`;
}
