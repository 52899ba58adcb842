// dizidarodaz on the page: its result read from what it printed, its note,
// its working and its picture, the vertices A to H around the centre S,
// and its words.
import { roundedRoot, scaledText } from "../page/exact.js";
import { approximately, degrees, minus, number, root, term } from "../page/notation.js";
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
        working: {
            given: "Střed S a vrchol A, jak je program přečetl:",
            rotation: ["Každý další vrchol je ten předchozí otočený o 45", degrees, " kolem S: vektor [x, y] " +
                "se otočí na [x·cos 45", degrees, " − y·sin 45", degrees, ", x·sin 45", degrees, " + y·cos 45",
                degrees, "], kde cos 45", degrees, " = sin 45", degrees, " = ", root, "2/2 ", approximately,
                " 0.7071068. Program otáčí v dvojnásobné přesnosti vždy ten předchozí vektor, takže se " +
                "zaokrouhlení kroků sčítají."],
            degenerate: "v = [0, 0]: každé otočení dá opět [0, 0], takže všechny vrcholy splývají se středem.",
            caption: "Vrcholy B až H",
            headers: ["vrchol", "otočený vektor v (program)", "přesně", "vypsáno"],
            residue: "−0.000 je nepatrně záporný zbytek nuly",
            off: (steps) => `${steps === 1 ? "o krok" : `o ${steps} kroky`} (0.001) vedle přesné hodnoty`,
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
        working: {
            given: "The centre S and the vertex A, as the program read them:",
            rotation: ["Each next vertex is the one before turned by 45", degrees, " about S: a vector [x, y] " +
                "turns to [x·cos 45", degrees, " − y·sin 45", degrees, ", x·sin 45", degrees, " + y·cos 45",
                degrees, "], where cos 45", degrees, " = sin 45", degrees, " = ", root, "2/2 ", approximately,
                " 0.7071068. The program turns the vector before each time, in double precision, so that the " +
                "steps' rounding adds up."],
            degenerate: "v = [0, 0]: every turn gives [0, 0] again, so all the vertices coincide with the centre.",
            caption: "The vertices B to H",
            headers: ["vertex", "turned vector v (the program's)", "exactly", "printed"],
            residue: "−0.000 is a tiny negative residue of a zero",
            off: (steps) => `${steps === 1 ? "one step" : `${steps} steps`} (0.001) from the exact value`,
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

// The cosine and the sine of k·45°, for k from 1 to 7, in units of √2/2
// where k is odd (`half`) and of 1 where it is even.
const turns = [[1, 1, true], [0, 1, false], [-1, 1, true], [-1, 0, false], [-1, -1, true], [0, -1, false],
               [1, -1, true]];

// A coordinate of the exact vertex: the centre's `c` plus `m` times √2/2
// (`half`) or times 1: its closed form, as parts, and its value to three
// decimals (scaled by 1000).
function exactCoordinate(c, m, half) {
    if (!half || m === 0n) {
        const value = c + (half ? 0n : m);
        return { form: [number(value)], scaled: value * 1000n };
    }
    const magnitude = m < 0n ? -m : m;
    // m·√2/2, in its lowest terms: k√2 where m = 2k, else m√2/2.
    const coefficient = magnitude % 2n === 0n ? magnitude / 2n : magnitude;
    const surd = [coefficient === 1n ? "" : String(coefficient), root, magnitude % 2n === 0n ? "2" : "2/2"];
    const sign = m < 0n ? minus : "+";
    const form = c === 0n ? [m < 0n ? minus : "", ...surd] : [number(c), ` ${sign} `, ...surd];
    // √(m²/2) to three decimals: √(m²·10⁶/2), never a tie.
    const turned = roundedRoot(magnitude * magnitude * 500000n, 0);
    return { form, scaled: c * 1000n + (m < 0n ? -turned : turned) };
}

// The working under a result, in the words of the language `code`, with
// the program's own turns from `math` (working-math.js): the centre and
// A as read, the vector v = A − S, the turn by 45°, and a row for each of
// B to H with the vector as the program turned it, the exact vertex (its
// closed form and its value to three decimals) and the printed one, and
// what a printed -0.000 or a printed vertex a step away from the exact
// one is.
export function working({ vertices, centre }, math, shared, code) {
    const own = words[code].working;
    const [a] = vertices;
    const [sx, sy, ax, ay] = [centre.x, centre.y, a.x, a.y].map((n) => BigInt(n.text));
    const [vx, vy] = [ax - sx, ay - sy];
    const steps = [
        [own.given, ` S = [${number(sx)}, ${number(sy)}], A = [${number(ax)}, ${number(ay)}].`],
        [`v = A ${minus} S = [${number(ax)} ${minus} ${term(sx)}, ${number(ay)} ${minus} ${term(sy)}] = ` +
         `[${number(vx)}, ${number(vy)}].`],
        own.rotation,
    ];
    if (vx === 0n && vy === 0n) {
        steps.push([own.degenerate]);
    }
    const rows = [];
    let [x, y] = [Number(vx), Number(vy)];
    turns.forEach(([cos, sin, half], k) => {
        [x, y] = [math.turned_x(x, y), math.turned_y(x, y)];
        const exact = [[sx, vx * BigInt(cos) - vy * BigInt(sin)], [sy, vx * BigInt(sin) + vy * BigInt(cos)]]
            .map(([c, m]) => exactCoordinate(c, m, half));
        const printed = vertices[k + 1];
        const remarks = [printed.x, printed.y].map((coordinate, i) => {
            const difference = Math.round(coordinate.value * 1000) - Number(exact[i].scaled);
            return coordinate.text.startsWith("-") && exact[i].scaled === 0n ? own.residue
                : difference === 0 ? null : own.off(Math.abs(difference));
        }).filter((remark) => remark !== null);
        rows.push([
            [printed.label],
            [`[${number(x)}, ${number(y)}]`],
            ["[", ...exact[0].form, ", ", ...exact[1].form, "] ", approximately,
             ` [${number(scaledText(exact[0].scaled, 3))}, ${number(scaledText(exact[1].scaled, 3))}]`],
            [`[${printed.x.text}, ${printed.y.text}]`, ...remarks.map((remark) => `; ${remark}`)],
        ]);
    });
    steps.push({ caption: own.caption, headers: own.headers, rows });
    return steps;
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
