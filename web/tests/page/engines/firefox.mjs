// Firefox, Debian's ESR, through puppeteer-core over WebDriver BiDi.  The
// driver emulates no media features there, so the colour scheme, reduced
// motion, forced colours, the text size and JavaScript are preferences, set as Firefox
// starts: a page that asks for others starts Firefox again.  Downloads go
// to a folder of the browser's own; the clipboard may be read without a
// paste prompt (the preference that Firefox's own tests use).  It runs
// headless, or `headed` in a window of the X server's.
import { mkdtemp, rm } from "node:fs/promises";
import { tmpdir } from "node:os";
import { join } from "node:path";
import puppeteer from "puppeteer-core";
import { downloadInto } from "./download-folder.mjs";
import { reportPolicyViolations } from "./page-events.mjs";
import { chord } from "./keys.mjs";

function preferences({ colorScheme, reducedMotion, forcedColors, textSize, javaScript }, downloads) {
    return {
        "layout.css.prefers-color-scheme.content-override": colorScheme === "dark" ? 0 : 1,
        "ui.prefersReducedMotion": reducedMotion === "reduce" ? 1 : 0,
        // The page's colours overridden always, as with Windows' high
        // contrast: forced colours.
        "browser.display.document_color_use": forcedColors === "active" ? 2 : 0,
        ...(textSize === null ? {} : { "font.size.variable.x-western": textSize,
                                       "font.size.monospace.x-western": textSize }),
        "javascript.enabled": javaScript,
        "dom.events.testing.asyncClipboard": true,
        "browser.download.folderList": 2,
        "browser.download.dir": downloads,
        "browser.download.useDownloadDir": true,
        "browser.download.always_ask_before_handling_new_types": false,
        // The downloads panel would take the focus from the page.
        "browser.download.alwaysOpenPanel": false,
    };
}

// The driver reports the page's errors (onError), and the question that
// the browser asks before it leaves a page (onLeaving), which is answered
// yes, as a visitor who means to leave answers it.
export const reportsErrors = true;
export const reportsLeaving = true;

export async function launch({ onError, onRequest, onLeaving = () => {}, offline, headed = false }) {
    const downloads = await mkdtemp(join(tmpdir(), "firefox-downloads-"));
    let browser = null;
    let page = null;
    let launched = "";

    async function start(settings) {
        await browser?.close();
        browser = await puppeteer.launch({ browser: "firefox", executablePath: process.env.FIREFOX ?? "/usr/bin/firefox-esr",
                                           headless: !headed, extraPrefsFirefox: preferences(settings, downloads) });
        // The tab that Firefox starts with never has the focus: a page
        // there matches no :focus, and its keys move no caret.
        const [first] = await browser.pages();
        page = await browser.newPage();
        await first.close();
        await page.evaluateOnNewDocument(reportPolicyViolations);
        page.on("console", (message) => message.type() === "error" && onError(`console error: ${message.text()}`));
        page.on("pageerror", (error) => onError(`page error: ${error.message}`));
        page.on("request", (request) => onRequest(request.url()));
        page.on("dialog", (dialog) => {
            onLeaving();
            return dialog.accept();
        });
        if (offline) {
            await page.setRequestInterception(true);
            page.on("request", (request) => (/^(file|data|blob|about):/.test(request.url()) ? request.continue()
                : request.abort("internetdisconnected")));
        }
    }

    return {
        async configure(wanted) {
            const { serviceWorkers, ...settings } = wanted;
            if (JSON.stringify(settings) !== launched) {
                await start(settings);
                launched = JSON.stringify(settings);
            }
        },
        goto: (url) => page.goto(url),
        reload: () => page.reload(),
        evaluate: (source, args) => page.evaluate(`(${source})(...${JSON.stringify(args)})`),
        setViewport: (width, height) => page.setViewport({ width, height }),
        async press(keys) {
            const held = chord(keys);
            const key = held.pop();
            for (const modifier of held) {
                await page.keyboard.down(modifier);
            }
            await page.keyboard.press(key);
            for (const modifier of held.reverse()) {
                await page.keyboard.up(modifier);
            }
        },
        type: (text) => page.keyboard.type(text),
        mouse: (kind, x, y) => (kind === "move" ? page.mouse.move(x, y) : page.mouse[kind]()),
        screenshot: (path, clip) => page.screenshot({ path, clip }),
        download: (click) => downloadInto(downloads, click),
        async close() {
            await browser?.close();
            await rm(downloads, { recursive: true, force: true });
        },
    };
}
