// The working under a result, "Postup" / "Working": a <details>, closed by
// default and remembered open or closed, which holds the steps that the
// program's module gives (programs/NAME.js), with the program's own
// values (working-math.js), in the visitor's language: each step a
// paragraph, or a table; each symbol hidden from screen readers, which
// say its words instead (notation.js).  Its text for Copy, while it is
// open; its download, one HTML file with the dialogue and the picture,
// which prints as the page does; and on paper, open.
import { fontFamily } from "../picture/style.js";
import { palettes } from "../picture/palette.js";
import { offerDownload } from "./download.js";
import { plainText, spoken } from "./notation.js";
import { remembered } from "./remembered.js";
import { texts } from "./texts.js";
import { workingMath } from "./working-math.js";

const stored = remembered("working");

// `parts` as nodes: a symbol shown but hidden from screen readers, with
// its words beside it, said but not shown.
function partNodes(parts, math) {
    return parts.flatMap((part) => {
        if (typeof part === "string") {
            return [document.createTextNode(part)];
        }
        const shown = Object.assign(document.createElement("span"), { textContent: part.text });
        shown.setAttribute("aria-hidden", "true");
        return [shown, Object.assign(document.createElement("span"), { className: "said", textContent: spoken(part, math) })];
    });
}

const element = (tag, children) => {
    const made = document.createElement(tag);
    made.append(...children);
    return made;
};

// A step: a line's parts, or a table { caption, headers, rows }.
function stepNode(step, math) {
    if (Array.isArray(step)) {
        return element("p", partNodes(step, math));
    }
    // Its roles written out, which a narrow screen's layout of it, a row a
    // block, would take away; each cell named by its column's header,
    // which that layout shows.
    const cell = (tag, role, parts, label) => {
        const made = element(tag, partNodes(parts, math));
        made.setAttribute("role", role);
        if (label !== undefined) {
            made.dataset.header = label;
        }
        return made;
    };
    const row = (cells) => {
        const made = element("tr", cells);
        made.setAttribute("role", "row");
        return made;
    };
    const group = (tag, rows) => {
        const made = element(tag, rows);
        made.setAttribute("role", "rowgroup");
        return made;
    };
    const table = element("table", [element("caption", [step.caption]),
                                    group("thead", [row(step.headers.map((header) => cell("th", "columnheader", [header])))]),
                                    group("tbody", step.rows.map((cells) => row(cells.map((parts, i) =>
                                        cell("td", "cell", parts, step.headers[i])))))]);
    table.setAttribute("role", "table");
    return table;
}

// A step as plain text: a table a row a line, its cells apart.
const stepText = (step) => (Array.isArray(step) ? plainText(step)
    : [step.caption, step.headers.join(" | "), ...step.rows.map((cells) => cells.map(plainText).join(" | "))].join("\n"));

const escaped = (text) => text.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;");

// The working's file: the dialogue, the picture and the steps, dark on
// white, in the page's monospaced font for the dialogue.
function workingFile({ program, code, transcript, picture, steps }) {
    const t = texts[code];
    const paper = palettes.paper;
    return `<!DOCTYPE html>
<html lang="${code}">
<head>
<meta charset="utf-8">
<title>${escaped(t.working.title(program))}</title>
<style>
body { margin: 1rem auto; max-width: 48rem; padding: 0 1rem; font: 1rem/1.5 system-ui, sans-serif; color: ${paper.text}; background: ${paper.page}; }
pre { font: 0.875rem/1.3 ${fontFamily}; white-space: pre-wrap; overflow-wrap: anywhere; }
svg { display: block; max-width: 100%; height: auto; margin: 1rem 0; }
p, td { overflow-wrap: anywhere; }
table { border-collapse: collapse; }
caption { text-align: left; font-weight: bold; }
th, td { border: 1px solid ${paper.border}; padding: 0.25rem 0.5rem; text-align: left; vertical-align: top; }
.said { position: absolute; width: 1px; height: 1px; overflow: hidden; clip-path: inset(50%); }
</style>
</head>
<body>
<h1>${escaped(program)}</h1>
<pre lang="cs">${escaped(transcript)}</pre>
${picture.replace(/^<\?xml[^>]*>\s*/, "")}<h2>${escaped(t.working.summary)}</h2>
${steps}
</body>
</html>
`;
}

export class WorkingView {
    #result = null;
    #code = null;
    #steps = [];
    #drawn = 0;  // which result's working is drawn, so that a later one's is not overdrawn

    // The working of `program`'s results (its module, programs.js) in
    // `section`, its pane; `sources()` gives the transcript and the
    // picture's file that its download holds.
    constructor(section, program, sources) {
        this.program = program;
        this.sources = sources;
        this.element = section.querySelector(".working");
        this.summary = this.element.querySelector("summary");
        this.steps = this.element.querySelector(".steps");
        this.download = this.element.querySelector(".download-working");
        this.element.open = stored.get() === "open";
        this.element.addEventListener("toggle", () => stored.set(this.element.open ? "open" : "closed"));
        // The file made as it is asked for, before the browser follows the
        // link: the working of many results is drawn, and few downloaded.
        this.download.addEventListener("click", () => this.#offer());
        // On paper the working is there, open.
        let closed = false;
        window.addEventListener("beforeprint", () => {
            closed = !this.element.open;
            this.element.open = true;
        });
        window.addEventListener("afterprint", () => {
            this.element.open = !closed;
        });
    }

    // Shows the working of `result` (results.js's), or none, in the language
    // `code`, once the programs' functions are there.
    show(result, code) {
        this.#result = result;
        this.#code = code;
        this.element.hidden = result === null;
        delete this.element.dataset.ready;
        this.summary.textContent = texts[code].working.summary;
        this.download.textContent = texts[code].working.download;
        const drawing = ++this.#drawn;
        this.download.hidden = true;
        if (result === null) {
            this.#steps = [];
            this.steps.replaceChildren();
            return;
        }
        workingMath().then((math) => {
            if (drawing === this.#drawn) {
                this.#draw(math);
            }
        });
    }

    #draw(math) {
        const t = texts[this.#code];
        this.#steps = this.program.working(this.#result, math, t.working, this.#code);
        this.steps.replaceChildren(...this.#steps.map((step) => stepNode(step, t.math)));
        this.download.hidden = false;
        this.element.dataset.ready = "true";
    }

    // The working's file, on its link.
    #offer() {
        const { transcript, picture } = this.sources();
        offerDownload(this.download, this.#result, workingFile({ program: this.program.name, code: this.#code,
                                                                 transcript, picture, steps: this.steps.outerHTML }),
                      "text/html", "html");
    }

    // The working as plain text, while it is open; else none.
    get text() {
        return this.element.open && !this.element.hidden ? this.#steps.map(stepText).join("\n") : null;
    }
}
