// dizidarodaz on the page: its result read from what it printed, its note
// and its picture, the vertices A to H around the centre S, and its words.
import { integersRead, printedNumber } from "../page/results.js";
import { unit } from "../picture/vectors.js";

export const words = {
    cs: {
        description: "Dizidarodaz je pravidelný osmiúhelník: program vypíše jeho vrcholy A až H ze středu " +
            "a jednoho vrcholu. První výzva chce souřadnice středu, druhá souřadnice vrcholu A, " +
            "pokaždé dvě celá čísla x a y oddělená mezerou.",
        picture: {
            octagon: (centre) => `Osmiúhelník A až H se středem S ${centre}`,
            vertices: (list) => `Vrcholy: ${list}.`,
            coincide: "Všech osm vrcholů splývá se středem.",
        },
        notes: {
            negativeZero: (text) => `${text} znamená nulu: spočítaná hodnota je nepatrně záporná a po ` +
                `zaokrouhlení si ponechá znaménko mínus.`,
        },
    },
    en: {
        description: "Dizidarodaz is the program's word for a regular octagon: from its centre and one " +
            "vertex, the program prints its vertices A to H. The first prompt asks for the centre's " +
            "coordinates, the second for vertex A's: each time two whole numbers, x and y, separated by a blank.",
        picture: {
            octagon: (centre) => `The octagon A to H around the centre S ${centre}`,
            vertices: (list) => `Vertices: ${list}.`,
            coincide: "All eight vertices coincide with the centre.",
        },
        notes: {
            negativeZero: (text) => `${text} means zero: the computed value is a tiny negative number, which ` +
                `keeps its minus sign when rounded.`,
        },
    },
};

// The vertices A to H, each { label, x, y }, and the centre S, which the
// program does not print: the first pair that it read, as the integers
// read (as it prints A).
export function read(printed, typed) {
    const vertices = [...printed.matchAll(/([A-H]) \[([^,\]]+), ([^\]]+)\]/g)]
        .map(([, label, x, y]) => ({ label, x: printedNumber(x), y: printedNumber(y) }));
    if (vertices.length !== 8) {
        return null;
    }
    const [sx, sy] = integersRead(typed).map(printedNumber);
    const [a] = vertices;
    return { printed, vertices, centre: { x: sx, y: sy }, read: [sx.text, sy.text, a.x.text, a.y.text] };
}

// The notes under a result, in the language `code`: a printed -0.000 is a
// rounding residue of a zero.
export function notes({ printed }, code) {
    const negativeZero = printed.match(/-0\.0+(?![0-9])/);
    return negativeZero === null ? [] : [words[code].notes.negativeZero(negativeZero[0])];
}

export function draw(figure, { vertices, centre }) {
    const { words: w } = figure;
    const shown = (v) => `${v.label} [${v.x.text}, ${v.y.text}]`;
    figure.describe(w.octagon(`[${centre.x.text}, ${centre.y.text}]`), w.vertices(vertices.map(shown).join("; ")));
    figure.setPlane([...vertices.map((v) => v.x.value), centre.x.value],
                    [...vertices.map((v) => v.y.value), centre.y.value], ["x", "y"]);
    const [cx, cy] = [figure.x(centre.x.value), figure.y(centre.y.value)];
    const degenerate = vertices.every((v) => v.x.value === centre.x.value && v.y.value === centre.y.value);
    if (degenerate) {
        figure.note(w.coincide);
    } else {
        const corners = vertices.map((v) => [figure.x(v.x.value), figure.y(v.y.value)]);
        figure.shape({ class: "octagon" }, "polygon", { points: corners.map((c) => c.join(",")).join(" ") },
                     corners, true);
        const [a] = vertices;
        figure.line({ class: "radius", "data-part": "radius" }, centre.x.value, centre.y.value, a.x.value, a.y.value);
        vertices.forEach((v, i) => {
            // Each letter outside the octagon, away from the centre.
            const away = unit(corners[i][0] - cx, corners[i][1] - cy) ?? [1, -1];
            figure.point(v.label, v.x, v.y, away);
        });
    }
    figure.point("S", centre.x, centre.y, [-1, 1]);
    figure.placeLabels();
}

// What the page's tests hold its picture to: whether a drawing would
// mislead (eight vertices in one place), so that a note says so instead;
// the points that its description lists, as printed, and those that it
// shows, each { label, x, y }; the parts that it must draw where it is no
// such case; and the texts that it must show.
const coincide = ({ vertices }) => new Set(vertices.map((v) => `${v.x.value},${v.y.value}`)).size === 1;
export const expected = {
    degenerate: coincide,
    points: ({ vertices }) => vertices,
    drawn: (result) => [...(coincide(result) ? [] : result.vertices),
                        { label: "S", x: result.centre.x, y: result.centre.y }],
    parts: ["radius"],
    labels: () => [],
};
