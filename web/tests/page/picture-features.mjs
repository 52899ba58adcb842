// The picture's features, one test each: larger text, from the page's own
// style and from the browser's text size; a point's touch area; and where a
// tapped point shows its coordinates.
import assert from "node:assert/strict";
import { test } from "node:test";
import { act, open, openWorking, pageErrors, paneState, pictureLayout, readyToType, session, showResult } from "./browser.mjs";
import { pictureCases } from "./cases.mjs";
import { boxToPoints, checkLayout, checkPicture } from "./checks.mjs";
import { expected } from "./native.mjs";
import { program } from "./setup.mjs";

const timeout = 60_000;

// With the text at 125 %, the labels grow with it and still keep clear of
// one another.
test(`${program}, the picture with larger text`, { timeout }, async () => {
    const pane = await open(360, "", { height: 740 });
    await session.page.addStyleTag({ content: "html { font-size: 125%; }" });
    await readyToType(pane);
    await act(session.page, pane, pictureCases[program][0].keys, 360);
    await pane.and(session.page.locator("[data-state=ended]")).waitFor();
    assert.deepEqual([...checkLayout(await pictureLayout(pane), 15), ...await pageErrors()], []);
});

// With the browser's default text at 32 px on a phone, each picture keeps
// two ticks or more on each axis, nothing in it or in the working under it
// is cut off, and the page does not scroll sideways.
test(`${program}, the pictures with the browser's text at 32 px`, { timeout: 4 * timeout }, async () => {
    const problems = [];
    for (const result of pictureCases[program]) {
        const pane = await showResult(360, result.keys, { height: 740, textSize: 32 });
        const state = await paneState(pane);
        const run = expected({ runs: [{ keys: result.keys }] });
        const layout = await pictureLayout(pane);
        const cut = layout.labels.filter((label) => label.box.left < layout.picture.left - 0.5 ||
                                                    label.box.right > layout.picture.right + 0.5);
        problems.push(...checkPicture(run.last.shown, run.last.typed, state).map((p) => `${result.name}: ${p}`),
                      ...cut.map((label) => `${result.name}: "${label.text}" is cut off`));
        if (state.pageWidth > 360) {
            problems.push(`${result.name}: the page is ${state.pageWidth} px wide`);
        }
        // The working, open, still reads: nothing of it beyond the screen.
        const working = await openWorking(pane);
        const wide = await working.evaluate((details) => Math.max(document.documentElement.scrollWidth,
                                                                  ...Array.from(details.querySelectorAll(".steps > *"),
                                                                                (part) => part.getBoundingClientRect().right)));
        if (wide > 360) {
            problems.push(`${result.name}: the working reaches ${Math.round(wide)} px`);
        }
    }
    assert.deepEqual([...problems, ...await pageErrors()], []);
});

// On a projector's 1920 × 1080 the page grows with the screen: the
// picture is 640 px wide or more, its labels and the terminal's text grow
// with it from their sizes beside a picture of 448 px (12 and 14 px), and
// the labels keep their rules.
test(`${program}, the picture on a projector`, { timeout }, async () => {
    const pane = await showResult(1920, pictureCases[program][0].keys, { height: 1080 });
    const layout = await pictureLayout(pane);
    const width = layout.picture.right - layout.picture.left;
    const terminalText = await pane.locator("[data-testid=terminal]").evaluate((node) =>
        parseFloat(getComputedStyle(node).fontSize));
    const problems = checkLayout(layout, 12 * width / 448 - 0.5);
    if (width < 640) {
        problems.push(`the picture is ${width} px wide`);
    }
    if (terminalText < 14 * width / 448 - 0.5) {
        problems.push(`the terminal's text is ${terminalText} px beside a picture ${width} px wide`);
    }
    assert.deepEqual([...problems, ...await pageErrors()], []);
});

// Each point can be touched within 12 px of its centre, in every
// direction, and a tapped point shows its coordinates beside itself.
test(`${program}, a point's touch area and its coordinates`, { timeout }, async () => {
    const pane = await showResult(360, pictureCases[program][0].keys, { height: 740 });
    const points = await pane.locator("[data-label]").evaluateAll((dots) => dots.map((dot) => {
        const r = dot.getBoundingClientRect();
        const [x, y] = [(r.left + r.right) / 2, (r.top + r.bottom) / 2];
        const hit = [[-11.5, 0], [11.5, 0], [0, -11.5], [0, 11.5], [-8, -8], [8, 8]]
            .filter(([dx, dy]) => document.elementFromPoint(x + dx, y + dy)?.closest(".point") !== dot.parentNode)
            .map(([dx, dy]) => `${dx},${dy}`);
        return { label: dot.dataset.label, x, y, missed: hit };
    }));
    const problems = points.filter((point) => point.missed.length > 0)
        .map((point) => `${point.label} cannot be touched at ${point.missed.join(" ")}`);
    const last = points.at(-1);
    // A tap, as a mouse gives it: the point is hovered and focused.
    await session.page.mouse.click(last.x, last.y);
    const shown = await pane.locator(".coordinates").evaluateAll((nodes) => nodes
        .filter((node) => node.checkVisibility({ visibilityProperty: true }))
        .map((node) => {
            const r = node.getBoundingClientRect();
            return { left: r.left, right: r.right, top: r.top, bottom: r.bottom };
        }));
    if (shown.length !== 1) {
        problems.push(`${shown.length} readouts show after a tap on ${last.label}`);
    } else {
        const far = boxToPoints(shown[0], [[last.x, last.y]]);
        if (far > 24) {
            problems.push(`${last.label}'s coordinates stand ${far.toFixed(0)} px from it`);
        }
    }
    assert.deepEqual([...problems, ...await pageErrors()], []);
});
