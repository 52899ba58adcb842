// WebKit, Safari's engine: Debian's WebKitWebDriver, which runs the
// MiniBrowser of WebKitGTK, through selenium-webdriver, under an X server
// (xvfb-run).  One session at a time, with no headless mode and no BiDi:
// the colour scheme, reduced motion, the text size and JavaScript are the
// browser's arguments and settings, so a page that asks for others starts
// it again.  Its window is never narrower than 447 px: a narrower page is
// opened in an iframe of its width.  Keys go through the Actions API,
// screenshots are of the viewport, and downloads go to the Downloads
// folder of the browser's own home.  Nothing tells the tests of console
// errors or of requests; offline, every request to the network fails.
import { execFileSync, spawn } from "node:child_process";
import { mkdirSync, mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { pathToFileURL } from "node:url";
import { setTimeout as sleep } from "node:timers/promises";
import { Builder, Button, Key, Origin } from "selenium-webdriver";
import { freePort } from "../../../tools/serve.mjs";
import { downloadInto } from "./download-folder.mjs";
import { chord } from "./keys.mjs";

const narrowest = 447;

const keys = { Enter: Key.ENTER, Backspace: Key.BACK_SPACE, Delete: Key.DELETE, Tab: Key.TAB, Home: Key.HOME,
               End: Key.END, ArrowLeft: Key.ARROW_LEFT, ArrowRight: Key.ARROW_RIGHT, ArrowUp: Key.ARROW_UP,
               ArrowDown: Key.ARROW_DOWN, Control: Key.CONTROL, Shift: Key.SHIFT, Alt: Key.ALT };
const key = (name) => keys[name] ?? name.replace(/^Key/, "").toLowerCase();

// The MiniBrowser that WebKitGTK's package installs, or MINIBROWSER.
function miniBrowser() {
    return process.env.MINIBROWSER ?? execFileSync("dpkg", ["-L", "libwebkit2gtk-4.1-0"], { encoding: "utf8" })
        .split("\n").find((path) => path.endsWith("/MiniBrowser"));
}

// The browser's arguments for `settings`, and its settings files in `home`.
function browserArguments({ colorScheme, reducedMotion, textSize, javaScript }, home, offline) {
    mkdirSync(join(home, ".config", "gtk-3.0"), { recursive: true });
    mkdirSync(join(home, "Downloads"), { recursive: true });
    writeFileSync(join(home, ".config", "user-dirs.dirs"), 'XDG_DOWNLOAD_DIR="$HOME/Downloads"\n');
    writeFileSync(join(home, ".config", "gtk-3.0", "settings.ini"),
                  `[Settings]\ngtk-enable-animations=${reducedMotion === "reduce" ? 0 : 1}\n`);
    const config = join(home, "minibrowser.ini");
    writeFileSync(config, textSize === null ? "[websettings]\n"
        : `[websettings]\ndefault-font-size=${textSize}\ndefault-monospace-font-size=${textSize}\n`);
    // Offline, every request to the network goes to a proxy that is not
    // there (the discard port).
    return ["--automation", `--config=${config}`, "--javascript-can-access-clipboard=true",
            `--enable-javascript=${javaScript}`, ...(colorScheme === "dark" ? ["--dark-mode"] : []),
            ...(offline ? ["--proxy=http://127.0.0.1:9"] : [])];
}

// `promise`, or an error after `ms` milliseconds: a browser that hangs
// fails a test instead of all the tests after it.
async function within(promise, ms) {
    let timer;
    const late = new Promise((resolve, reject) => {
        timer = setTimeout(() => reject(new Error(`WebKit did not answer in ${ms} ms`)), ms);
    });
    try {
        return await Promise.race([promise, late]);
    } finally {
        clearTimeout(timer);
    }
}

// The driver reports none of the page's errors: the page records them
// itself (browser.mjs).  Nor does it ask before it leaves a page.
export const reportsErrors = false;
export const reportsLeaving = false;

export async function launch({ offline }) {
    const home = mkdtempSync(join(tmpdir(), "webkit-home-"));
    const environment = { ...process.env, HOME: home, XDG_CONFIG_HOME: join(home, ".config") };
    // WebKitWebDriver, in a process group of its own with the browser
    // that it starts, and its session.
    let server = null;
    let driver = null;
    let launched = "";
    let current = null;  // the settings that the browser was started with
    // The viewport asked for, the window's frame around it, and whether
    // the page is in an iframe.
    let size = { width: 1280, height: 900 };
    let chrome = { width: 0, height: 0 };
    let framed = false;

    async function stop() {
        await within(driver?.quit(), 5000).catch(() => {});
        driver = null;
        try {
            process.kill(-server?.pid, "SIGKILL");
        } catch {
            // Gone already.
        }
        server = null;
    }

    // A browser with `settings`; where it does not start in time (a
    // session that hangs as it is made), the driver and all that it
    // started are killed and it is tried again.
    async function start(settings) {
        current = settings;
        for (let attempt = 1; ; attempt += 1) {
            await stop();
            try {
                await startOnce(settings);
                return;
            } catch (error) {
                if (attempt === 3) {
                    throw error;
                }
            }
        }
    }

    async function startOnce(settings) {
        framed = false;
        const port = await freePort();
        server = spawn("WebKitWebDriver", [`--port=${port}`], { stdio: "ignore", detached: true, env: environment });
        // The driver listens a moment after it starts.
        for (let tries = 0; driver === null; tries += 1) {
            try {
                driver = await within(new Builder().usingServer(`http://127.0.0.1:${port}`).withCapabilities({
                    browserName: "MiniBrowser",
                    "webkitgtk:browserOptions": { binary: miniBrowser(), args: browserArguments(settings, home, offline) },
                }).build(), 20_000);
            } catch (error) {
                if (tries === 50 || error.message.includes("did not answer")) {
                    throw error;
                }
                await sleep(100);
            }
        }
        await within(driver.manage().setTimeouts({ script: 30_000, pageLoad: 30_000 }), 10_000);
        await driver.manage().window().setRect({ width: 1280, height: 900 });
        const [innerWidth, innerHeight] = await driver.executeScript("return [innerWidth, innerHeight]");
        chrome = { width: 1280 - innerWidth, height: 900 - innerHeight };
        await resize();
    }

    // Whether the browser still answers.
    const answers = () => driver !== null && within(driver.executeScript("return true"), 5000).catch(() => false);

    async function resize() {
        await driver.manage().window().setRect({ width: Math.max(narrowest, size.width) + chrome.width,
                                                 height: size.height + chrome.height });
        if (framed) {
            await driver.switchTo().defaultContent();
            await driver.executeScript((width, height) => {
                Object.assign(document.querySelector("iframe").style, { width: `${width}px`, height: `${height}px` });
            }, size.width, size.height);
            await driver.switchTo().frame(0);
        }
    }

    const actions = () => driver.actions({ async: true });

    // Goes to `url`.  A navigation that the driver fails with an error of
    // its own, with no words (WebKitWebDriver's, at times, on a busy
    // machine), is made again in a browser started anew, twice at most.
    async function navigate(url) {
        for (let attempt = 1; ; attempt += 1) {
            try {
                await driver.get(url);
                return;
            } catch (error) {
                if (attempt === 3 || error.name !== "WebDriverError" || error.message !== "") {
                    throw error;
                }
                const wasFramed = framed;
                await start(current);
                framed = wasFramed;
            }
        }
    }

    return {
        async configure(wanted) {
            const { serviceWorkers, ...settings } = wanted;
            if (JSON.stringify(settings) !== launched || !await answers()) {
                await start(settings);
                launched = JSON.stringify(settings);
            }
        },
        async goto(url) {
            framed = size.width < narrowest && url !== "about:blank";
            if (!framed) {
                await navigate(url);
                return;
            }
            const frame = join(home, "frame.html");
            writeFileSync(frame, `<!DOCTYPE html>\n<html><head><meta charset="utf-8"><title>${size.width} px</title></head>` +
                `<body style="margin:0; overflow:hidden"><iframe src="${url.replaceAll('"', "&quot;")}" title="page" ` +
                `style="display:block; border:0; width:${size.width}px; height:${size.height}px"></iframe></body></html>\n`);
            await navigate(pathToFileURL(frame).href);
            await driver.switchTo().frame(0);
        },
        async reload() {
            if (!framed) {
                await driver.navigate().refresh();
                return;
            }
            await driver.executeScript("window.reloading = true; location.reload();");
            for (let polls = 0; polls < 500; polls += 1) {
                await sleep(20);
                const loaded = await driver.executeScript("return window.reloading === undefined && document.readyState === 'complete'")
                    .catch(() => false);
                if (loaded) {
                    return;
                }
            }
            throw new Error("the framed page did not load again");
        },
        evaluate: (source, args) => driver.executeScript(`return (${source})(...arguments);`, ...args),
        async setViewport(width, height) {
            size = { width, height };
            await resize();
        },
        async press(keysPressed) {
            const held = chord(keysPressed).map(key);
            const pressed = held.pop();
            let sequence = actions();
            for (const modifier of held) {
                sequence = sequence.keyDown(modifier);
            }
            sequence = sequence.keyDown(pressed).keyUp(pressed);
            for (const modifier of held.reverse()) {
                sequence = sequence.keyUp(modifier);
            }
            await sequence.perform();
        },
        type: (text) => actions().sendKeys(text).perform(),
        // A move that the driver fails with an error of its own, with no
        // words (as its navigations, on a busy machine), is made again: a
        // pointer moved twice to one place is there once.  A press is not,
        // which might then count twice.
        async mouse(kind, x, y) {
            const sequence = { move: () => actions().move({ x: Math.round(x), y: Math.round(y), origin: Origin.VIEWPORT }),
                               down: () => actions().press(Button.LEFT), up: () => actions().release(Button.LEFT) };
            for (let attempt = 1; ; attempt += 1) {
                try {
                    await sequence[kind]().perform();
                    return;
                } catch (error) {
                    if (kind !== "move" || attempt === 3 || error.name !== "WebDriverError" || error.message !== "") {
                        throw error;
                    }
                }
            }
        },
        async screenshot(path) {
            writeFileSync(path, Buffer.from(await driver.takeScreenshot(), "base64"));
        },
        // MiniBrowser lists each download in its window, under the page,
        // which it leaves that much less high: the browser starts anew for
        // the next page.
        async download(click) {
            const saved = await downloadInto(join(home, "Downloads"), click);
            launched = "";
            return saved;
        },
        async close() {
            await stop();
            rmSync(home, { recursive: true, force: true });
        },
    };
}
