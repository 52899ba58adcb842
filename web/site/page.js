// Each pane of the page, <section data-program="NAME">, runs its program in
// a terminal and draws what the program printed.
//
// The terminal is text in the page: the transcript of the runs, and at its
// end a text field for the line being typed, which the browser edits as
// any text field (the arrows, Home, End, Delete, Backspace, the clipboard,
// input methods, dictation).  To the program it is a terminal in canonical
// mode: Enter delivers the line with its line end, Ctrl-D the text typed
// without one (at the start of a line, the end of the input), Ctrl-U and
// Ctrl-W kill the line and the word before the cursor, and Ctrl-C with
// nothing selected interrupts the program.  Up and Down recall earlier
// lines.  A pasted text is typed as it stands, each line end delivering a
// line.  What the program has not read when it ends goes to the next run,
// as typed ahead; so does what is typed before the program has loaded.
//
// The page's own words are in Czech or in English, as the visitor chose
// (and the page remembers); every text that it shows is written again in
// the other language when the visitor switches.
import { ProgramRun } from "./run-program.js";
import { drawPicture } from "./picture.js";
import { resultNotes } from "./notes.js";
import { readResult } from "./results.js";
import { defaultLanguage, texts } from "./texts.js";

const encoder = new TextEncoder();
const decoder = new TextDecoder();

// Longest text that a link may type.
const longestLink = 200;

// The visitor's language, remembered where the browser lets the page.
const languageKey = "language";
let language = defaultLanguage;
try {
    const stored = localStorage.getItem(languageKey);
    language = Object.keys(texts).includes(stored) ? stored : defaultLanguage;
} catch {
    // No storage here (a private window, a file's origin): the default.
}
const words = () => texts[language];

// The words of what was typed, as a link and a file name give them.
const inputWords = (input) => input.trim().split(/\s+/).filter((word) => word !== "");

class Pane {
    constructor(section) {
        this.section = section;
        this.name = section.dataset.program;
        this.terminal = section.querySelector("[data-testid=terminal]");
        this.transcript = document.createTextNode("");
        this.line = document.createElement("input");
        this.line.type = "text";
        this.line.autocomplete = "off";
        this.line.spellcheck = false;
        this.line.setAttribute("autocapitalize", "off");
        this.line.size = 2;
        // The cursor: the text field's own is hidden, so that this one can
        // stop blinking where the visitor asks for less motion.
        this.caret = document.createElement("span");
        this.caret.className = "caret";
        this.caret.setAttribute("aria-hidden", "true");
        const field = document.createElement("span");
        field.className = "line";
        field.append(this.line, this.caret);
        const text = section.querySelector(".transcript");
        text.append(this.transcript, field);
        this.help = section.querySelector("[data-testid=help]");
        this.notes = section.querySelector("[data-testid=notes]");
        this.picture = section.querySelector("[data-testid=picture]");
        this.download = section.querySelector("[data-testid=download-picture]");
        this.status = section.querySelector("[data-testid=status]");
        this.announcement = section.querySelector("[data-testid=announcement]");
        this.again = section.querySelector("[data-testid=run-again]");
        this.copy = section.querySelector("[data-testid=copy]");
        this.link = section.querySelector("[data-testid=link]");

        this.loading = null;      // the program's compilation, once begun
        this.module = null;
        this.run = null;          // the run in progress, or null
        this.typedAhead = [];     // chunks for the next run
        this.history = [];
        this.recalled = 0;        // how far back Up went in the history
        this.draft = "";          // the line as typed before Up
        this.linked = undefined;  // a link's line, typed when the program next waits
        this.runs = 0;
        this.result = null;       // what the picture and the notes show (readResult), or null
        this.statusText = null;   // the status, as a function of the language's words
        this.drawnWidth = 0;      // the picture's width when it was drawn

        this.line.addEventListener("keydown", (event) => this.key(event));
        this.line.addEventListener("paste", (event) => this.paste(event));
        this.line.addEventListener("input", () => this.fitLine());
        for (const event of ["keyup", "select", "focus", "blur", "pointerup"]) {
            this.line.addEventListener(event, () => this.moveCaret());
        }
        document.addEventListener("selectionchange", () => this.moveCaret());
        // The picture's units are pixels of its width: a new width, a new
        // drawing.
        new ResizeObserver(() => {
            const width = Math.round(this.picture.getBoundingClientRect().width);
            if (this.result !== null && width > 0 && width !== this.drawnWidth) {
                this.showResult();
            }
        }).observe(section.querySelector(".figure"));
        for (const event of ["focusin", "pointerdown"]) {
            this.terminal.addEventListener(event, () => this.load());
        }
        this.terminal.addEventListener("click", () => {
            if (window.getSelection().isCollapsed) {
                this.line.focus();
            }
        });
        this.again.addEventListener("click", () => {
            this.start();
            this.line.focus();
        });
        this.copy.addEventListener("click", () => this.copyTranscript());
        this.setStatus("loading", (t) => t.status.loading);
    }

    // Every text of the pane, in the visitor's language.
    translate() {
        const t = words();
        this.help.textContent = t.programs[this.name];
        this.line.setAttribute("aria-label", t.input(this.name));
        this.again.textContent = t.runAgain;
        this.copy.textContent = t.copy;
        this.link.textContent = t.link;
        this.download.textContent = t.downloadPicture;
        this.status.textContent = this.statusText(t);
        if (this.result !== null) {
            this.showResult();
        }
    }

    // Compiles the program, once, and starts it: when the pane is first
    // used, or when the page is idle, whichever comes first.
    load() {
        this.loading ??= this.compile().then((module) => {
            this.module = module;
            this.start();
        }, (error) => {
            if (typeof WebAssembly !== "object") {
                this.setStatus("failed", (t) => t.status.noWebAssembly);
            } else {
                this.setStatus("failed", (t) => t.status.notLoaded(this.name, error.message));
                console.error(error);
            }
        });
        return this.loading;
    }

    // The program's code: in the page itself, where it carries it (the
    // single file, in base64), or else fetched from the site.
    async compile() {
        const embedded = document.getElementById(`${this.name}-program`);
        if (embedded !== null) {
            const text = atob(embedded.textContent.trim());
            const bytes = new Uint8Array(text.length);
            for (let i = 0; i < text.length; i += 1) {
                bytes[i] = text.charCodeAt(i);
            }
            return WebAssembly.compile(bytes);
        }
        const response = await fetch(`programs/${this.name}.wasm`);
        if (!response.ok) {
            throw new Error(`programs/${this.name}.wasm: ${response.status} ${response.statusText}`);
        }
        return WebAssembly.compile(await response.arrayBuffer());
    }

    // A new run, below the earlier ones, given what was typed ahead.
    start() {
        if (this.module === null || this.run !== null) {
            return;
        }
        if (this.runs > 0) {
            this.show(`${this.transcript.data.endsWith("\n") ? "" : "\n"}$ ${this.name}\n`);
        }
        this.runs += 1;
        const run = new ProgramRun(this.module, this.name, (stream, bytes) => this.written(stream, bytes),
                                   () => this.waiting());
        this.run = run;
        this.output = { stdout: "", stderr: "" };
        this.resultFrom = 0;      // where stdout goes on after the latest prompt
        this.link.hidden = true;
        this.again.hidden = true;
        delete this.section.dataset.exitStatus;
        this.setStatus("running", (t) => t.status.running);
        for (const chunk of this.typedAhead.splice(0)) {
            run.deliver(chunk);
        }
        run.run().then((status) => this.ended(run, status), (error) => this.failed(error));
    }

    // The program waits for a line: a link's, if one waits to be typed.
    waiting() {
        this.resultFrom = this.output.stdout.length;
        this.setStatus("waiting", (t) => t.status.waiting);
        if (this.linked !== undefined) {
            this.line.value = this.linked;
            this.linked = undefined;
            this.enter();
        }
    }

    written(stream, bytes) {
        const text = decoder.decode(bytes);
        this.output[stream] += text;
        this.show(text);
    }

    show(text) {
        this.transcript.appendData(text);
        this.terminal.scrollTop = this.terminal.scrollHeight;
    }

    // A chunk from the keyboard: to the run, or kept for the next one.
    deliver(text) {
        const chunk = encoder.encode(text);
        if (this.run === null) {
            this.typedAhead.push(chunk);
        } else {
            this.run.deliver(chunk);
        }
    }

    // Enter: the line is shown and sent with its line end.
    enter() {
        const text = this.line.value;
        this.line.value = "";
        this.fitLine();
        this.send([text]);
    }

    // Sends `lines`, each with its line end, as Enter does, shown at once.
    // After a run has ended they are typed ahead for the next one, which
    // starts at once; Enter on an empty line just starts it.
    send(lines) {
        this.show(lines.map((line) => `${line}\n`).join(""));
        for (const line of lines) {
            if (line !== "" && line !== this.history.at(-1)) {
                this.history.push(line);
            }
        }
        this.recalled = 0;
        const startsRun = this.run === null && this.module !== null;
        if (!(startsRun && lines.length === 1 && lines[0] === "")) {
            for (const line of lines) {
                this.deliver(`${line}\n`);
            }
        }
        if (startsRun) {
            this.start();
        }
    }

    key(event) {
        const control = (event.ctrlKey || event.metaKey) && !event.altKey && !event.shiftKey;
        const letter = control ? event.key.toLowerCase() : "";
        if (event.key === "Enter" && !event.ctrlKey && !event.metaKey && !event.altKey) {
            this.enter();
        } else if (letter === "d" && event.ctrlKey) {
            // Ctrl-D: what is typed, without a line end; at the start of a
            // line, the end of the input.
            const text = this.line.value;
            this.line.value = "";
            this.fitLine();
            this.show(text);
            this.deliver(text);
        } else if (letter === "c" && !this.hasSelection()) {
            this.interrupt();
        } else if (letter === "u" && event.ctrlKey) {
            this.line.value = this.line.value.slice(this.line.selectionEnd);
            this.line.setSelectionRange(0, 0);
            this.fitLine();
        } else if (letter === "w" && event.ctrlKey) {
            const end = this.line.selectionStart;
            const start = this.line.value.slice(0, end).search(/\S*\s*$/);
            this.line.setRangeText("", start, end, "end");
            this.fitLine();
        } else if (event.key === "ArrowUp" || event.key === "ArrowDown") {
            this.recall(event.key === "ArrowUp" ? 1 : -1);
        } else {
            return;  // the text field's own
        }
        event.preventDefault();
    }

    hasSelection() {
        return !window.getSelection().isCollapsed || this.line.selectionStart !== this.line.selectionEnd;
    }

    // Up (1) and Down (-1) through the lines typed before.
    recall(step) {
        const recalled = Math.min(Math.max(this.recalled + step, 0), this.history.length);
        if (recalled === this.recalled) {
            return;
        }
        if (this.recalled === 0) {
            this.draft = this.line.value;
        }
        this.recalled = recalled;
        this.line.value = recalled === 0 ? this.draft : this.history[this.history.length - recalled];
        this.line.setSelectionRange(this.line.value.length, this.line.value.length);
        this.fitLine();
    }

    // A paste is typed as it stands: each line end in it delivers the line.
    paste(event) {
        event.preventDefault();
        const pasted = event.clipboardData.getData("text/plain").replace(/\r\n?/g, "\n");
        const before = this.line.value.slice(0, this.line.selectionStart);
        const after = this.line.value.slice(this.line.selectionEnd);
        const lines = `${before}${pasted}`.split("\n");
        const last = lines.pop();
        this.line.value = `${last}${after}`;
        if (lines.length > 0) {
            this.send(lines);
        }
        this.line.setSelectionRange(last.length, last.length);
        this.fitLine();
    }

    interrupt() {
        this.show(`${this.line.value}^C\n`);
        this.line.value = "";
        this.fitLine();
        this.typedAhead = [];
        this.run?.interrupt();
    }

    // As wide as what is typed, so that it stands after the prompt.
    fitLine() {
        this.line.size = Math.max(2, [...this.line.value].length + 1);
        this.moveCaret();
    }

    // The cursor after the character before it, in the terminal's
    // monospaced font; on a selection or away from the field, none.
    moveCaret() {
        const at = this.line.selectionStart ?? 0;
        this.caret.style.setProperty("--column", [...this.line.value.slice(0, at)].length);
        this.caret.hidden = document.activeElement !== this.line || at !== this.line.selectionEnd;
    }

    ended(run, status) {
        this.run = null;
        if (status !== 130) {
            this.typedAhead.unshift(...run.unread);
        }
        this.section.dataset.exitStatus = String(status);
        this.again.hidden = false;
        if (status === 0) {
            this.setStatus("ended", (t) => `${t.status.finished(status)} ${t.status.again}`);
            this.announcement.textContent = this.output.stdout.slice(this.resultFrom);
            this.result = readResult(this.name, this.output.stdout, run.input);
            this.showResult();
            this.bringIntoView();
        } else {
            // The program's message is its own, never translated.
            const message = this.output.stderr.trim().replace(`${this.name}: `, "");
            const outcome = (t) => (status === 130 ? t.status.interrupted(status) : t.status.error(message, status));
            this.setStatus("ended", (t) => `${outcome(t)} ${t.status.again}`);
            this.announcement.textContent = outcome(words());
            this.result = null;
            this.showResult();
        }
        // A link that types this run's input again.
        const typedWords = inputWords(run.input);
        this.link.href = `#${this.name}=${typedWords.map(encodeURIComponent).join(",")}`;
        this.link.hidden = typedWords.length === 0;
        // What was typed ahead goes on at once, as at a terminal.
        if (this.typedAhead.length > 0) {
            this.start();
        }
    }

    // The picture of the latest result and the notes under it, in the
    // visitor's language, as wide as the picture is now; none without a
    // result.
    showResult() {
        const { result } = this;
        this.picture.toggleAttribute("hidden", result === null);
        if (result !== null) {
            drawPicture(this.picture, result, words().picture);
            this.drawnWidth = Math.round(this.picture.getBoundingClientRect().width);
        }
        this.offerDownload(result);
        const notes = result === null ? [] : resultNotes(result, words().notes);
        this.notes.replaceChildren(...notes.map((note) => {
            const paragraph = document.createElement("p");
            paragraph.textContent = note;
            return paragraph;
        }));
    }

    // On a narrow screen the picture is under the terminal: it scrolls
    // into view, as little as it takes, while the terminal's last line
    // stays in sight.
    bringIntoView() {
        const picture = this.picture.getBoundingClientRect();
        const terminal = this.terminal.getBoundingClientRect();
        const lines = 2 * parseFloat(getComputedStyle(this.terminal).lineHeight);
        const needed = picture.bottom - window.innerHeight;
        if (needed > 0) {
            window.scrollBy({ top: Math.min(needed, Math.max(0, terminal.bottom - lines)) });
        }
    }

    // A link's words, typed as one line when the program next waits for
    // input: in the run in progress, or else in a new one.
    typeLink(words) {
        this.linked = words.join(" ").replace(/[^\x20-\x7e]/g, "").slice(0, longestLink);
        this.section.scrollIntoView();
        this.line.focus();
        this.load();
        if (this.section.dataset.state === "waiting") {
            this.waiting();
        } else if (this.section.dataset.state === "ended") {
            this.start();
        }
    }

    // The picture of `result` as a file of its own, for a worksheet: an
    // SVG with its styles written into it, named after the program and the
    // input; none without a result.
    offerDownload(result) {
        URL.revokeObjectURL(this.download.href);
        this.download.hidden = result === null;
        if (result === null) {
            this.download.removeAttribute("href");
            return;
        }
        const file = standalone(this.picture);
        const numbers = inputWords(result.typed).join(",").replace(/[^-0-9,]/g, "");
        this.download.download = `${this.name}-${numbers}.svg`;
        this.download.href = URL.createObjectURL(new Blob([file], { type: "image/svg+xml" }));
    }

    failed(error) {
        this.run = null;
        this.setStatus("failed", (t) => t.status.failed(this.name, error.message));
        console.error(error);
    }

    // The pane's state, and its status as a function of the words of the
    // visitor's language.
    setStatus(state, text) {
        this.section.dataset.state = state;
        this.statusText = text;
        this.status.textContent = text(words());
    }

    copyTranscript() {
        navigator.clipboard.writeText(this.transcript.data).catch((error) => console.error(error));
    }
}

// The styles that a picture's parts take from the page.
const pictureStyles = ["fill", "fill-opacity", "stroke", "stroke-width", "stroke-dasharray", "font-family",
                       "font-size", "font-weight", "visibility"];

// `svg` as a standalone SVG file, its styles written into its elements.
function standalone(svg) {
    const copy = svg.cloneNode(true);
    const originals = [svg, ...svg.querySelectorAll("*")];
    [copy, ...copy.querySelectorAll("*")].forEach((node, i) => {
        const style = getComputedStyle(originals[i]);
        node.setAttribute("style", pictureStyles.map((name) => `${name}:${style.getPropertyValue(name)}`).join(";"));
        node.removeAttribute("class");
        node.removeAttribute("tabindex");
    });
    copy.removeAttribute("hidden");
    return `<?xml version="1.0" encoding="UTF-8"?>\n${new XMLSerializer().serializeToString(copy)}\n`;
}

const panes = new Map();
const product = document.title;
const languageSwitch = document.querySelector("[data-testid=language]");

// The page's words in the visitor's language.
function translate() {
    const t = words();
    document.documentElement.lang = language;
    document.title = t.title(product);
    document.querySelector("[data-testid=intro]").textContent = t.intro;
    languageSwitch.textContent = t.otherLanguage.name;
    languageSwitch.lang = t.otherLanguage.code;
    for (const pane of panes.values()) {
        pane.translate();
    }
}

languageSwitch.addEventListener("click", () => {
    language = words().otherLanguage.code;
    try {
        localStorage.setItem(languageKey, language);
    } catch {
        // Not remembered, but switched all the same.
    }
    translate();
});

for (const section of document.querySelectorAll("section[data-program]")) {
    const pane = new Pane(section);
    panes.set(pane.name, pane);
}
translate();

// The programs that no one has used yet are compiled when the browser is
// idle, each on its own.
const whenIdle = window.requestIdleCallback ?? ((callback) => setTimeout(callback, 0));
for (const pane of panes.values()) {
    whenIdle(() => pane.load());
}

// Served from a web site, the page keeps working offline after the first
// visit, through its service worker; the single file needs none.
const serviceWorker = document.querySelector("meta[name=service-worker]")?.content;
if (serviceWorker !== undefined && "serviceWorker" in navigator) {
    navigator.serviceWorker.register(serviceWorker).catch((error) => console.warn(error));
}

// #NAME=WORD,WORD,...: the words typed into NAME's pane as one line.
function followLink() {
    const found = window.location.hash.match(/^#([a-z]+)=(.*)$/);
    const pane = found && panes.get(found[1]);
    if (pane) {
        let words;
        try {
            words = found[2].split(",").map(decodeURIComponent);
        } catch {
            return;  // not a link of ours
        }
        pane.typeLink(words);
    }
}
window.addEventListener("hashchange", followLink);
followLink();
