// The terminal for everyone: what a screen reader hears after each prompt
// and what it calls the line, the languages that the page marks, typing
// after a mouse selection, and an input method's Enter.
import assert from "node:assert/strict";
import { test } from "node:test";
import { texts } from "../../page/texts.js";
import { accessibilityProblems, act, open, openWorking, pageErrors, readyToType, session, settled, showResult } from "./browser.mjs";
import { cases, pictureCases } from "./cases.mjs";
import { expected, firstPrompt } from "./native.mjs";
import { program } from "./setup.mjs";

const timeout = 60_000;

// On load no pane announces its prompt, so that three are not read out at
// once: the first prompt describes the line, which the visitor hears
// there, and once the pane is in use each prompt is announced as it
// appears; then the result, after which the line describes nothing.  The
// programs' words are marked Czech in both languages; the ticks' values
// are hidden from the accessibility tree.
for (const language of ["cs", "en"]) {
    test(`${program}, what a screen reader hears, ${language}`, { timeout }, async () => {
        const pane = await open(1280, "", { language });
        await session.page.waitForFunction(() => [...document.querySelectorAll("section[data-program]")]
            .every((section) => section.dataset.state === "waiting"));
        const announced = await session.page.locator("[data-testid=announcement]").allTextContents();
        assert.deepEqual(announced.filter((text) => text.trim() !== ""), []);
        await readyToType(pane);
        const announcement = pane.locator("[data-testid=announcement]");
        const prompt = firstPrompt().trim().split("\n").at(-1);
        const description = () => pane.locator(".typed").evaluate((line) =>
            document.getElementById(line.getAttribute("aria-describedby"))?.textContent);
        assert.equal(await description(), prompt);
        const [first] = cases[program];
        await act(session.page, pane, first.page, 1280);
        const { shown, last } = expected(first);
        await settled(pane, shown, false);
        const lastLine = last.shown.trim().split("\n").at(-1);
        assert.ok((await announcement.textContent()).includes(lastLine), await announcement.textContent());
        assert.equal(await description(), "");
        assert.equal(await announcement.getAttribute("lang"), "cs");
        // The picture is named by its title and described by its
        // description, each once.
        const picture = pane.locator("[data-testid=picture]");
        const id = await picture.getAttribute("id");
        assert.deepEqual([await picture.getAttribute("aria-labelledby"), await picture.getAttribute("aria-describedby")],
                         [`${id}-title`, `${id}-desc`]);
        assert.equal(await pane.locator(".transcript").getAttribute("lang"), "cs");
        const unhidden = await pane.locator("[data-part=tick]").evaluateAll((ticks) => ticks
            .filter((tick) => tick.getAttribute("aria-hidden") !== "true").length);
        assert.equal(unhidden, 0);
        assert.deepEqual(await pageErrors(), []);
    });
}

// The working reads sensibly: each of its symbols is hidden from a screen
// reader, which says its words instead, in the page's language ("square
// root of 25", not "radical 25"); Chromium's accessibility tree has them
// so, with no symbol.
for (const language of ["cs", "en"]) {
    test(`${program}, the working heard, ${language}`, { timeout }, async () => {
        const pane = await showResult(1280, pictureCases[program][0].keys, { language });
        const working = await openWorking(pane);
        const symbols = await working.evaluate((details) => Array.from(details.querySelectorAll(".steps [aria-hidden=true]"),
                                                                       (symbol) => [symbol.textContent, symbol.nextElementSibling?.className]));
        assert.ok(symbols.length > 0);
        assert.deepEqual(symbols.filter(([, next]) => next !== "said"), []);
        const { math } = texts[language];
        const heard = `${math.root} ${program === "dizidarodaz" ? "2/2" : "25"}`;
        const read = await working.evaluate((details) => {
            const copy = details.querySelector(".steps").cloneNode(true);
            copy.querySelectorAll("[aria-hidden=true]").forEach((symbol) => symbol.remove());
            return copy.textContent;
        });
        assert.ok(read.includes(heard), read);
        if (session.engine.accessibleText !== undefined) {
            const tree = await session.engine.accessibleText(`section[data-program="${program}"] .working .steps`);
            assert.ok(tree.includes(heard) && !/[√²≈°]/.test(tree), tree);
        }
        assert.deepEqual([...await accessibilityProblems(), ...await pageErrors()], []);
    });
}

// After a mouse selection in the transcript, what is typed goes to the
// line, as at a terminal.
test(`${program}, typing after a mouse selection`, { timeout }, async () => {
    const pane = await open(1280);
    await readyToType(pane);
    const box = await pane.locator(".transcript").boundingBox();
    await session.page.mouse.move(box.x + 2, box.y + 6);
    await session.page.mouse.down();
    await session.page.mouse.move(box.x + 80, box.y + 6, { steps: 5 });
    await session.page.mouse.up();
    assert.ok(await session.page.evaluate(() => !window.getSelection().isCollapsed), "nothing was selected");
    const [first] = cases[program];
    await act(session.page, pane, first.page, 1280);
    const { shown } = expected(first);
    const state = await settled(pane, shown, false);
    assert.equal(state.transcript, shown);
    assert.deepEqual(await pageErrors(), []);
});

// Enter during an input method's composition commits the composition and
// sends nothing.
test(`${program}, Enter in an input method's composition`, { timeout }, async () => {
    const pane = await open(1280);
    await readyToType(pane);
    await session.page.keyboard.type("3");
    const line = pane.locator(".typed");
    await line.evaluate((field) => {
        field.dispatchEvent(new KeyboardEvent("keydown", { key: "Enter", isComposing: true, bubbles: true, cancelable: true }));
        field.dispatchEvent(new KeyboardEvent("keydown", { key: "Enter", keyCode: 229, bubbles: true, cancelable: true }));
    });
    assert.equal(await line.textContent(), "3");
    assert.equal(await pane.getAttribute("data-state"), "waiting");
    assert.equal(await pane.locator(".transcript").evaluate((node) => node.firstChild.data), firstPrompt());
    assert.deepEqual(await pageErrors(), []);
});
