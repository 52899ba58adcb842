// A pane's terminal: the transcript of the runs as text in the page, and
// at its end a text field for the line being typed, which the browser
// edits as any text field (the arrows, Home, End, Delete, Backspace, the
// clipboard, input methods, dictation).  To the program it is a terminal
// in canonical mode, with the keys of keys.js: Enter delivers the line
// with its line end, Ctrl-D the text typed without one, Ctrl-U and Ctrl-W
// kill, Up and Down recall earlier lines, and Ctrl-C with nothing selected
// interrupts.  A pasted text is typed as it stands, each line end
// delivering a line.
import { History } from "./history.js";
import { Transcript } from "./transcript.js";
import { bindings } from "./keys.js";
import { killToStart, killWordBefore, paste } from "./line-editing.js";

// The field for the line being typed, and its cursor: the text field's
// own is hidden, so that this one can stop blinking where the visitor asks
// for less motion.
// The prompt that waits for the line, hidden, describes it.
function lineField(program) {
    const line = document.createElement("input");
    Object.assign(line, { type: "text", autocomplete: "off", spellcheck: false, size: 2, placeholder: " " });
    line.setAttribute("autocapitalize", "off");
    const caret = document.createElement("span");
    caret.className = "caret";
    caret.setAttribute("aria-hidden", "true");
    caret.hidden = true;  // until the line has the focus
    const field = document.createElement("span");
    field.className = "line";
    const prompt = Object.assign(document.createElement("span"), { hidden: true, lang: "cs", id: `${program}-prompt` });
    line.setAttribute("aria-describedby", prompt.id);
    field.append(line, caret);
    return { field, line, caret, prompt };
}

// A click in the terminal, with nothing selected, goes to the line; and
// after a selection in the transcript, what is typed still goes there,
// while Ctrl-C still copies the selection.
function keepTheKeyboard(terminal, line) {
    terminal.addEventListener("click", () => {
        if (window.getSelection().isCollapsed) {
            line.focus();
        }
    });
    terminal.addEventListener("keydown", (event) => {
        if (event.target !== line && !event.ctrlKey && !event.metaKey && !event.altKey) {
            line.focus();
        }
    });
}

// Whether anything is selected, in the page or in the line.
const hasSelection = (line) => !window.getSelection().isCollapsed || line.selectionStart !== line.selectionEnd;

// The cursor after the character before it, in the terminal's monospaced
// font; on a selection or away from the field, none.
function placeCaret(line, caret) {
    const at = line.selectionStart ?? 0;
    caret.style.setProperty("--column", [...line.value.slice(0, at)].length);
    caret.hidden = document.activeElement !== line || at !== line.selectionEnd;
}

// A paste of one line is the field's own; one with line ends is typed by
// the terminal, line by line: the lines that it sends, and the line and
// the cursor left in the field; or null.
function pasted(event, line) {
    const text = event.clipboardData?.getData("text/plain") ?? "";
    if (!/[\r\n]/.test(text)) {
        return null;
    }
    event.preventDefault();
    return paste(line.value, line.selectionStart, line.selectionEnd, text);
}

export class Terminal {
    #history = new History();

    // The terminal of `section`, which tells `handlers` what the keys send:
    // lines(lines), each to be delivered with its line end; chunk(text),
    // without one; and interrupt().
    constructor(section, handlers) {
        this.handlers = handlers;
        this.element = section.querySelector(".terminal");
        const { field, line, caret, prompt } = lineField(section.dataset.program);
        Object.assign(this, { line, caret, prompt });
        this.transcript = new Transcript(section.querySelector(".transcript"), field);
        this.element.after(prompt);

        this.line.addEventListener("keydown", (event) => this.#key(event));
        this.line.addEventListener("paste", (event) => this.#paste(event));
        this.line.addEventListener("input", () => this.#fitLine());
        for (const event of ["keyup", "select", "focus", "blur", "pointerup"]) {
            this.line.addEventListener(event, () => placeCaret(this.line, this.caret));
        }
        document.addEventListener("selectionchange", () => placeCaret(this.line, this.caret));
        keepTheKeyboard(this.element, this.line);
    }

    // All that the terminal shows, but the line being typed and the line
    // ends that only the screen shows.
    get text() {
        return this.transcript.text;
    }

    show(text) {
        this.transcript.show(text);
        this.element.scrollTop = this.element.scrollHeight;
    }

    // A new run of the program `name`, below the earlier ones.
    newRun(name) {
        this.show(this.transcript.newRun(name));
    }

    // Ends the last line on the screen after a result that has none.
    endLine() {
        this.transcript.endLine();
    }

    // What is typed in the line, cancelled as Ctrl-C cancels it.
    cancelLine() {
        this.show(`${this.#take()}^C\n`);
    }

    // Types `text` and Enter, as a link does: each line end in it sends a
    // line.
    type(text) {
        this.#set("", 0);
        this.#send(text.split("\n"));
    }

    // What a screen reader calls the line being typed, and the prompt that
    // waits for it, which describes it.
    label(text) {
        this.line.setAttribute("aria-label", text);
    }

    describe(prompt) {
        this.prompt.textContent = prompt;
    }

    // The line's text, taken out of the field.
    #take() {
        const text = this.line.value;
        this.#set("", 0);
        return text;
    }

    #apply({ value, cursor }) {
        this.#set(value, cursor);
    }

    #set(value, cursor) {
        this.line.value = value;
        this.line.setSelectionRange(cursor, cursor);
        this.#fitLine();
    }

    // Lines shown and sent, as Enter sends them.
    #send(lines) {
        this.show(lines.map((line) => `${line}\n`).join(""));
        for (const line of lines) {
            this.#history.push(line);
        }
        this.handlers.lines(lines);
    }

    #actions = {
        enter: () => this.#send([this.#take()]),
        endOfInput: () => {
            const text = this.#take();
            this.show(text);
            this.handlers.chunk(text);
        },
        interrupt: () => {
            if (hasSelection(this.line)) {
                return false;  // Ctrl-C copies
            }
            if (this.handlers.interrupt()) {
                this.cancelLine();
            } else {
                this.#take();
            }
            return true;
        },
        killToStart: () => this.#apply(killToStart(this.line.value, this.line.selectionEnd)),
        killWord: () => this.#apply(killWordBefore(this.line.value, this.line.selectionStart)),
        recall: (event) => {
            const line = this.#history.recall(event.key === "ArrowUp" ? 1 : -1, this.line.value);
            if (line !== null) {
                this.#set(line, line.length);
            }
        },
    };

    #key(event) {
        // A key of an input method's composition is the input method's:
        // Enter there commits the composition and sends nothing.
        if (event.isComposing || event.keyCode === 229) {
            return;
        }
        const binding = bindings.find(({ matches }) => matches?.(event));
        if (binding !== undefined && this.#actions[binding.action](event) !== false) {
            event.preventDefault();
        }
    }

    #paste(event) {
        const typed = pasted(event, this.line);
        if (typed !== null) {
            this.line.value = typed.value;
            if (typed.lines.length > 0) {
                this.#send(typed.lines);
            }
            this.#apply(typed);
        }
    }

    // As wide as what is typed, so that it stands after the prompt.
    #fitLine() {
        this.line.size = Math.max(2, [...this.line.value].length + 1);
        placeCaret(this.line, this.caret);
    }
}
