// dizidarodaz's picture: the vertices A to H around the centre S.
import { drawAxes } from "./axes.js";
import { unit } from "./vectors.js";

export function octagon(figure, { vertices, centre }) {
    const { words } = figure;
    figure.describe(words.octagon(`[${centre.x}, ${centre.y}]`),
                    words.vertices(vertices.map((v) => `${v.label} [${v.x}, ${v.y}]`).join("; ")));
    const [sx, sy] = [Number(centre.x), Number(centre.y)];
    figure.setPlane([...vertices.map((v) => Number(v.x)), sx], [...vertices.map((v) => Number(v.y)), sy], ["x", "y"]);
    drawAxes(figure);
    const [cx, cy] = [figure.x(sx), figure.y(sy)];
    const degenerate = vertices.every((v) => Number(v.x) === sx && Number(v.y) === sy);
    if (degenerate) {
        figure.note(words.coincide);
    } else {
        const corners = vertices.map((v) => [figure.x(Number(v.x)), figure.y(Number(v.y))]);
        figure.shape({ class: "octagon" }, "polygon", { points: corners.map((c) => c.join(",")).join(" ") },
                     corners, true);
        const [a] = vertices;
        figure.line({ class: "radius", "data-part": "radius" }, sx, sy, Number(a.x), Number(a.y));
        vertices.forEach((v, i) => {
            // Each letter outside the octagon, away from the centre.
            const away = unit(corners[i][0] - cx, corners[i][1] - cy) ?? [1, -1];
            figure.point(v.label, v.x, v.y, away);
        });
    }
    figure.point("S", centre.x, centre.y, [-1, 1]);
    figure.placeLabels();
}
