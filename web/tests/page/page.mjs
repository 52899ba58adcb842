// The page as the tests drive it, in any engine: a small part of
// Playwright's interface (the page, its keyboard and mouse, and locators
// of elements by CSS selector), built on what every engine's driver does
// (engines/): run a function in the page, press keys, move the mouse,
// take a screenshot.  A locator finds its elements anew each time it is
// used, and waits for them where Playwright's would.
import { readFile } from "node:fs/promises";
import { setTimeout as sleep } from "node:timers/promises";

const patience = 30_000;

// Polls `check` every 20 ms until it gives something true, which it
// returns, for `timeout` ms at most; a check that fails (the page is
// loading) counts as false.
async function poll(check, timeout, what) {
    for (const end = Date.now() + timeout; ;) {
        const value = await check().catch(() => false);
        if (value) {
            return value;
        }
        if (Date.now() > end) {
            throw new Error(`waited ${timeout} ms for ${what}`);
        }
        await sleep(20);
    }
}

// The elements that `steps` name, found in the page: each step's selector
// under the elements of the step before, those that also match its other
// selectors, and one of them where it has an index.
const find = `(steps) => {
    let found = [document];
    for (const { css, also, index } of steps) {
        const matched = new Set(found.flatMap((root) => Array.from(root.querySelectorAll(css))));
        found = [...matched].filter((node) => also.every((selector) => node.matches(selector)));
        if (index !== null) {
            found = found.at(index) === undefined ? [] : [found.at(index)];
        }
    }
    return found;
}`;

export class Locator {
    #page;
    #steps;

    constructor(page, steps) {
        this.#page = page;
        this.#steps = steps;
    }

    page() {
        return this.#page;
    }

    locator(selector) {
        return new Locator(this.#page, [...this.#steps, { css: selector, also: [], index: null }]);
    }

    // The elements that match this locator and `other`, a locator of one
    // selector.
    and(other) {
        const last = this.#steps.at(-1);
        const [{ css }] = other.#steps;
        return new Locator(this.#page, [...this.#steps.slice(0, -1), { ...last, also: [...last.also, css] }]);
    }

    first() {
        return new Locator(this.#page, [...this.#steps.slice(0, -1), { ...this.#steps.at(-1), index: 0 }]);
    }

    last() {
        return new Locator(this.#page, [...this.#steps.slice(0, -1), { ...this.#steps.at(-1), index: -1 }]);
    }

    // `fn(elements, arg)` in the page.
    #onAll(fn, arg) {
        return this.#page.run(`(steps, arg) => (${fn})((${find})(steps), arg)`, [this.#steps, arg]);
    }

    evaluateAll(fn, arg = null) {
        return this.#onAll(fn, arg);
    }

    // `fn(element, arg)` on the first element, once there is one.
    async evaluate(fn, arg = null) {
        await poll(() => this.#onAll((nodes) => nodes.length > 0), patience, `${this} in the page`);
        return this.#onAll(`(nodes, arg) => (${fn})(nodes[0], arg)`, arg);
    }

    async waitFor({ timeout = patience } = {}) {
        await poll(() => this.isVisible(), timeout, `${this} to show`);
    }

    isVisible() {
        return this.#onAll((nodes) => nodes.length > 0 && nodes[0].checkVisibility());
    }

    getAttribute(name) {
        return this.evaluate((node, attribute) => node.getAttribute(attribute), name);
    }

    textContent() {
        return this.evaluate((node) => node.textContent);
    }

    innerText() {
        return this.evaluate((node) => node.innerText);
    }

    allTextContents() {
        return this.evaluateAll((nodes) => nodes.map((node) => node.textContent));
    }

    focus() {
        return this.evaluate((node) => node.focus());
    }

    boundingBox() {
        return this.evaluate((node) => {
            const r = node.getBoundingClientRect();
            return { x: r.x, y: r.y, width: r.width, height: r.height };
        });
    }

    // Where a pointer meets the element: its middle, scrolled into view if
    // it is out of it.
    async #middle() {
        await this.waitFor();
        return this.evaluate((node) => {
            let r = node.getBoundingClientRect();
            if (r.top < 0 || r.left < 0 || r.bottom > window.innerHeight || r.right > window.innerWidth) {
                node.scrollIntoView({ block: "center", inline: "nearest" });
                r = node.getBoundingClientRect();
            }
            return { x: r.left + r.width / 2, y: r.top + r.height / 2 };
        });
    }

    async hover() {
        const { x, y } = await this.#middle();
        await this.#page.mouse.move(x, y);
    }

    async click() {
        const { x, y } = await this.#middle();
        await this.#page.mouse.click(x, y);
    }

    async screenshot({ path }) {
        await this.#page.screenshot({ path, clip: await this.boundingBox() });
    }

    toString() {
        return this.#steps.map(({ css, also, index }) => `${css}${also.join("")}${index === null ? "" : `[${index}]`}`)
            .join(" ");
    }
}

export class Page {
    #engine;

    constructor(engine) {
        this.#engine = engine;
        const at = { x: 0, y: 0 };
        this.keyboard = {
            press: (keys) => engine.press(keys),
            type: (text) => engine.type(text),
            // Text that comes without key presses, as from an input
            // method or dictation, where the driver has no such thing.
            insertText: (text) => (engine.insertText ? engine.insertText(text)
                : this.evaluate((inserted) => document.execCommand("insertText", false, inserted), text)),
            // Text composed in an input method, not yet committed, where
            // the engine has one.
            compose: (text) => engine.compose(text),
        };
        this.mouse = {
            async move(x, y, { steps = 1 } = {}) {
                for (let step = 1; step <= steps; step += 1) {
                    await engine.mouse("move", at.x + (x - at.x) * step / steps, at.y + (y - at.y) * step / steps);
                }
                Object.assign(at, { x, y });
            },
            down: () => engine.mouse("down"),
            up: () => engine.mouse("up"),
            async click(x, y) {
                await this.move(x, y);
                await engine.mouse("down");
                await engine.mouse("up");
            },
        };
    }

    locator(selector) {
        return new Locator(this, [{ css: selector, also: [], index: null }]);
    }

    goto(url) {
        return this.#engine.goto(url);
    }

    reload() {
        return this.#engine.reload();
    }

    // `fn(arg)` in the page.
    evaluate(fn, arg = null) {
        return this.run(String(fn), [arg]);
    }

    // The function whose source is `source`, run in the page on `args`.
    run(source, args) {
        return this.#engine.evaluate(source, args);
    }

    waitForFunction(fn, arg, { timeout = patience } = {}) {
        return poll(() => this.evaluate(fn, arg), timeout, `${fn}`);
    }

    waitForTimeout(ms) {
        return sleep(ms);
    }

    setViewportSize({ width, height }) {
        return this.#engine.setViewport(width, height);
    }

    screenshot({ path, clip }) {
        return this.#engine.screenshot(path, clip);
    }

    // A style sheet of the test's, constructed, which the page's content
    // security policy, guarding its own sheets, lets through.
    addStyleTag({ content }) {
        return this.evaluate((css) => {
            const sheet = new CSSStyleSheet();
            sheet.replaceSync(css);
            document.adoptedStyleSheets = [...document.adoptedStyleSheets, sheet];
        }, content);
    }

    // A script of the test's, run as the driver runs the tests' functions,
    // past the page's content security policy, which guards the page's own.
    async addScriptTag({ path }) {
        await this.run(`() => {\n${await readFile(path, "utf8")}\n}`, []);
    }

    // What the browser saves after `click`: the file's name and its text.
    download(click) {
        return this.#engine.download(click);
    }
}
