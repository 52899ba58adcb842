// The picture's font as the browser draws it in the page's `svg`, which
// must be shown: measured once, on ten digits, for the layout, which needs
// no DOM (picture/text.js).
const svgNamespace = "http://www.w3.org/2000/svg";

export function measureFont(svg) {
    const size = parseFloat(getComputedStyle(svg).fontSize) || 12;
    const probe = document.createElementNS(svgNamespace, "text");
    probe.textContent = "0".repeat(10);
    svg.append(probe);
    const box = probe.getBBox();
    probe.remove();
    if (box.width === 0) {
        return { size, advance: 0.6, ascent: 0.93, descent: 0.24 };
    }
    return { size, advance: box.width / 10 / size, ascent: -box.y / size, descent: (box.height + box.y) / size };
}
