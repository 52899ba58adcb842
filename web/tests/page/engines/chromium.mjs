// Chromium, Debian's, through playwright-core: everything that the tests
// ask of a browser is done while the page runs (the colour scheme and
// reduced motion by emulation, the text size through the DevTools
// protocol), and JavaScript off and service workers on each have a
// browser context of their own.  The session's context blocks service
// workers, which would hide the page's requests from the tests.  It runs
// headless, or `headed` in a window of the X server's.
import { readFile } from "node:fs/promises";
import { chromium } from "playwright-core";
import { chromiumPath } from "../../../tools/chromium.mjs";
import { reportPolicyViolations } from "./page-events.mjs";

// The driver reports the page's errors (onError), and the question that
// the browser asks before it leaves a page (onLeaving), which is answered
// yes, as a visitor who means to leave answers it.
export const reportsErrors = true;
export const reportsLeaving = true;

export async function launch({ onError, onRequest, onLeaving = () => {}, offline, headed = false }) {
    const browser = await chromium.launch({ executablePath: chromiumPath(), headless: !headed });
    const contexts = new Map();
    let page = null;
    let cdp = null;
    let settings = {};

    async function contextFor({ javaScript, serviceWorkers }) {
        const key = `${javaScript}${serviceWorkers}`;
        if (!contexts.has(key)) {
            const context = await browser.newContext({ javaScriptEnabled: javaScript,
                                                       serviceWorkers: serviceWorkers ? "allow" : "block" });
            await context.grantPermissions(["clipboard-read", "clipboard-write"]);
            if (offline) {
                await context.route(/^(?!file:|data:|blob:)/, (route) => route.abort("internetdisconnected"));
            }
            await context.addInitScript(reportPolicyViolations);
            const opened = await context.newPage();
            opened.on("console", (message) => message.type() === "error" && onError(`console error: ${message.text()}`));
            opened.on("pageerror", (error) => onError(`page error: ${error.message}`));
            opened.on("request", (request) => onRequest(request.url()));
            opened.on("dialog", (dialog) => {
                onLeaving();
                return dialog.accept();
            });
            contexts.set(key, { context, page: opened, cdp: await context.newCDPSession(opened) });
        }
        return contexts.get(key);
    }

    return {
        playwright: browser,
        async configure(wanted) {
            const { page: next, cdp: protocol } = await contextFor(wanted);
            page = next;
            cdp = protocol;
            await page.emulateMedia({ colorScheme: wanted.colorScheme, reducedMotion: wanted.reducedMotion,
                                      forcedColors: wanted.forcedColors });
            if (wanted.textSize !== settings.textSize || next !== settings.page) {
                // Chromium's own sizes, or both at the size asked for.
                const [standard, fixed] = wanted.textSize === null ? [16, 13] : [wanted.textSize, wanted.textSize];
                await cdp.send("Page.setFontSizes", { fontSizes: { standard, fixed } });
            }
            settings = { ...wanted, page: next };
        },
        goto: (url) => page.goto(url),
        reload: () => page.reload(),
        evaluate: (source, args) => page.evaluate(`(${source})(...${JSON.stringify(args)})`),
        setViewport: (width, height) => page.setViewportSize({ width, height }),
        press: (keys) => page.keyboard.press(keys),
        type: (text) => page.keyboard.type(text),
        insertText: (text) => page.keyboard.insertText(text),
        compose: (text) => cdp.send("Input.imeSetComposition", { text, selectionStart: text.length,
                                                                 selectionEnd: text.length }),
        mouse: (kind, x, y) => (kind === "move" ? page.mouse.move(x, y) : page.mouse[kind]()),
        screenshot: (path, clip) => page.screenshot({ path, clip }),
        // What Chromium's accessibility tree holds as text under the element
        // of `selector`, in order, its pieces a blank apart (the tree trims
        // each): what a screen reader reads there.
        async accessibleText(selector) {
            const { root } = await cdp.send("DOM.getDocument", { depth: 0 });
            const { nodeId } = await cdp.send("DOM.querySelector", { nodeId: root.nodeId, selector });
            const { node } = await cdp.send("DOM.describeNode", { nodeId });
            const { nodes } = await cdp.send("Accessibility.getFullAXTree");
            const byId = new Map(nodes.map((ax) => [ax.nodeId, ax]));
            const texts = [];
            const walk = (ax) => {
                if (ax.role?.value === "StaticText" && !ax.ignored) {
                    texts.push(ax.name?.value ?? "");
                }
                for (const child of ax.childIds ?? []) {
                    walk(byId.get(child));
                }
            };
            walk(nodes.find((ax) => ax.backendDOMNodeId === node.backendNodeId));
            return texts.join(" ").replace(/\s+/g, " ");
        },
        // The page printed, as a PDF on A4, without the backgrounds, as
        // browsers print by default.
        pdf: (path) => page.pdf({ path, format: "A4" }),
        async download(click) {
            const [download] = await Promise.all([page.waitForEvent("download"), click()]);
            return { name: download.suggestedFilename(), text: await readFile(await download.path(), "utf8") };
        },
        close: () => browser.close(),
    };
}
