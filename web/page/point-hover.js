// The point under the pointer in a picture, marked with a class, and the
// picture too while there is one: its coordinates show, and a focused
// point's hide meanwhile.  (A :has(:hover) rule would do it, but WebKit
// does not restyle it as the pointer moves on.)  Returns what clears the
// marks, for a picture drawn anew.
export function markHoveredPoints(svg) {
    const mark = (hovered) => {
        for (const point of svg.querySelectorAll(".point")) {
            point.classList.toggle("hovered", point === hovered);
        }
        svg.classList.toggle("pointing", hovered !== null);
    };
    svg.addEventListener("pointerover", (event) => mark(event.target.closest(".point")));
    svg.addEventListener("pointerleave", () => mark(null));
    return () => mark(null);
}
