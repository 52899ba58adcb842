// The labels' places: clear of one another and of the points, within the
// picture, and each beside what it names.
import assert from "node:assert/strict";
import { test } from "node:test";
import { placeLabels } from "../../picture/layout.js";
import { Obstacles } from "../../picture/obstacles.js";
import { overlaps } from "../../picture/vectors.js";
import { boxDistance, centre, crowded, distance, picture, printed, programs } from "./pictures.mjs";

const { rightAngleMark } = programs.cmodulus;
const { angleArc } = programs.trigform;

test("labels on a table of boxes take free places, clear of one another", () => {
    const obstacles = new Obstacles();
    obstacles.addBox({ left: 90, right: 110, top: 90, bottom: 110 });
    obstacles.addOutline([[0, 100], [200, 100]]);
    const size = { width: 40, height: 14 };
    const labels = Array.from({ length: 8 }, (_, i) => ({ lines: [`label ${i}`], order: i,
                                                          anchors: [{ x: 100, y: 100, direction: [1, 0] }] }));
    placeLabels(labels, obstacles, { left: 0, top: 0, right: 200, bottom: 200 }, 4, 24, () => size);
    const boxes = labels.map(({ left, top }) => ({ left, top, right: left + size.width, bottom: top + size.height }));
    boxes.forEach((box, i) => {
        assert.ok(!overlaps(box, { left: 90, right: 110, top: 90, bottom: 110 }), `label ${i} on the box`);
        assert.ok(!(box.top < 100 && box.bottom > 100), `label ${i} across the line`);
        assert.ok(box.left >= 0 && box.right <= 200 && box.top >= 0 && box.bottom <= 200, `label ${i} outside`);
        boxes.slice(i + 1).forEach((other, j) => assert.ok(!overlaps(box, other), `labels ${i} and ${i + j + 1}`));
    });
});

for (const width of [320, 448]) {
    for (const [program, typed, output] of printed) {
        test(`the picture of ${program} ${typed}, ${width} px: no label on another or on a point`, () => {
            const { labels, dots, laidOut } = picture(program, typed, output, width);
            labels.forEach((label, i) => {
                const inner = { left: label.box.left + 0.5, right: label.box.right - 0.5,
                                top: label.box.top + 0.5, bottom: label.box.bottom - 0.5 };
                for (const other of labels.slice(i + 1)) {
                    assert.ok(!overlaps(inner, other.box), `"${label.text}" on "${other.text}"`);
                }
                for (const dot of dots) {
                    assert.ok(!overlaps(inner, dot.box), `"${label.text}" on the point ${dot.label}`);
                }
                assert.ok(label.box.left >= -0.5 && label.box.right <= laidOut.width + 0.5, `"${label.text}" cut off`);
            });
        });
    }
}

// A point's coordinates, which show when it is hovered, touched or
// focused, stand clear of every other label and of every point; they may
// cover the point's own label, which they repeat.
for (const width of [318, 448]) {
    for (const [program, typed, output] of [...printed, ...crowded]) {
        test(`the picture of ${program} ${typed}, ${width} px: each point's coordinates clear of the rest`, () => {
            const { labels, dots, readouts, laidOut } = picture(program, typed, output, width);
            for (const readout of readouts) {
                const inner = { left: readout.box.left + 0.5, right: readout.box.right - 0.5,
                                top: readout.box.top + 0.5, bottom: readout.box.bottom - 0.5 };
                for (const label of labels.filter((other) => !(other.class === "point-label" &&
                                                               other.text === readout.label))) {
                    assert.ok(!overlaps(inner, label.box), `"${readout.text}" on "${label.text}"`);
                }
                for (const dot of dots) {
                    assert.ok(!overlaps(inner, dot.box), `"${readout.text}" on the point ${dot.label}`);
                }
                assert.ok(readout.box.left >= -0.5 && readout.box.right <= laidOut.width + 0.5,
                          `"${readout.text}" cut off`);
            }
        });
    }
}

// The widths of the picture on a 360 px phone, beside the terminal at
// 768 px, and at its widest.
for (const width of [318, 343, 448]) {
    for (const [program, typed, output] of [...printed, ...crowded]) {
        test(`the picture of ${program} ${typed}, ${width} px: each label within 20 px of its line, no nearer another`,
             () => {
            const { labels, lines } = picture(program, typed, output, width);
            const named = lines.filter((line) => line.part !== undefined);
            for (const label of labels.filter(({ names }) => names !== undefined)) {
                const own = boxDistance(label.box, named.find((line) => line.part === label.names));
                assert.ok(own <= 20, `"${label.text}" stands ${own.toFixed(1)} px from its line`);
                for (const other of named.filter((line) => line.part !== label.names)) {
                    assert.ok(own <= boxDistance(label.box, other) + 1, `"${label.text}" stands nearer the ${other.part}`);
                }
            }
        });
    }
}

test("the label nearest the leg along the real axis gives |a|", () => {
    for (const width of [320, 448]) {
        for (const [typed, output, legA] of [["3 4", "|3 + 4i| = 5.000000.", "|a| = 3"],
                                             ["-3 -4", "|-3 + -4i| = 5.000000.", "|a| = 3"],
                                             ["12 5", "|12 + 5i| = 13.000000.", "|a| = 12"]]) {
            const { labels, lines } = picture("cmodulus", typed, output, width);
            const leg = lines.find((line) => line.part === "leg-a");
            const [nearest] = labels.filter((label) => label.class === "leg-label")
                .sort((p, q) => distance(centre(p.box), leg) - distance(centre(q.box), leg));
            assert.equal(nearest.text, legA, `${typed} at ${width} px`);
        }
    }
});

test("the dots stand where the printed numbers put them, on one scale with the y axis up", () => {
    const { dots } = picture("cmodulus", "3 4", "|3 + 4i| = 5.000000.");
    const [origin, z] = ["0", "z"].map((label) => dots.find((dot) => dot.label === label));
    assert.ok(Math.abs((z.x - origin.x) / 3 - (origin.y - z.y) / 4) < 1e-9);
    assert.ok(z.x > origin.x && z.y < origin.y);
});

test("the right angle's mark stands inside the triangle", () => {
    for (const [a, b] of [[3, 4], [-3, 4], [3, -4], [-3, -4]]) {
        // On the screen the corner (a, 0) is at (100, 100); the y axis points down.
        const mark = rightAngleMark([100, 100], a, b);
        for (const [x, y] of mark) {
            assert.ok(Math.sign(-a) * (x - 100) >= 0 && Math.sign(b) * (100 - y) >= 0, `${a} ${b}: ${x},${y}`);
        }
    }
});

test("the angle's arc turns the way of the angle's sign", () => {
    for (const degrees of [53.13, -53.13, 126.87, -126.87, 180]) {
        const { outline } = angleArc(0, 0, 50, degrees);
        const [x, y] = outline[Math.floor(outline.length / 2)];
        const middle = degrees * Math.PI / 360;
        assert.ok(Math.abs(x - 50 * Math.cos(middle)) < 1 && Math.abs(-y - 50 * Math.sin(middle)) < 1, `${degrees}`);
        const [endX, endY] = outline.at(-1);
        assert.ok(Math.abs(endX - 50 * Math.cos(degrees * Math.PI / 180)) < 1e-9);
        assert.ok(Math.abs(-endY - 50 * Math.sin(degrees * Math.PI / 180)) < 1e-9);
    }
    // The path's sweep: counter-clockwise on the screen (0) for a positive angle.
    assert.match(angleArc(0, 0, 50, 53.13).d, /A50,50 0 0 0 /);
    assert.match(angleArc(0, 0, 50, -53.13).d, /A50,50 0 0 1 /);
});
