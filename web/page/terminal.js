// A pane's terminal: the transcript of the runs as text in the page, and
// at its end the line being typed, an editable text that flows on from
// the transcript, which the browser edits as it edits any text (the
// arrows, Home, End, Delete, Backspace, the clipboard, input methods,
// dictation).  To the program it is a terminal
// in canonical mode, with the keys of keys.js: Enter delivers the line
// with its line end, Ctrl-D the text typed without one, Ctrl-U and
// Ctrl-Backspace kill, Up and Down recall earlier lines, and Ctrl-C with
// nothing selected interrupts.  A pasted text is typed as it stands, each line end
// delivering a line.
import { EditableLine } from "./editable-line.js";
import { History } from "./history.js";
import { Transcript } from "./transcript.js";
import { bindingOf } from "./keys.js";
import { killToStart, killWordBefore, lineEndsTyped, paste } from "./line-editing.js";

// The line being typed (editable-line.js), and its cursor:
// the browser's own is hidden, so that this one can stop blinking where
// the visitor asks for less motion.  The prompt that waits for the line,
// hidden, describes it.
function lineField(program) {
    const line = new EditableLine();
    const caret = document.createElement("span");
    caret.className = "caret";
    caret.setAttribute("aria-hidden", "true");
    caret.hidden = true;  // until the line has the focus
    const field = document.createElement("span");
    field.className = "line";
    field.append(line.element, caret);
    const prompt = Object.assign(document.createElement("span"), { hidden: true, lang: "cs", id: `${program}-prompt` });
    line.element.setAttribute("aria-describedby", prompt.id);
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
        if (!line.element.contains(event.target) && !event.ctrlKey && !event.metaKey && !event.altKey) {
            line.focus();
        }
    });
}

// Whether anything is selected, in the page or in the line.
const hasSelection = (line) => !window.getSelection().isCollapsed || line.selectionStart !== line.selectionEnd;

// The cursor at the insertion point, wherever the line wraps; on a
// selection or away from the line, none.
function placeCaret(line, caret) {
    caret.hidden = !line.focused || line.selectionStart !== line.selectionEnd;
    if (!caret.hidden) {
        const at = line.caretRect();
        const origin = caret.offsetParent.getBoundingClientRect();
        caret.style.left = `${at.left - origin.left}px`;
        caret.style.top = `${at.top - origin.top}px`;
    }
}

// A paste is typed by the terminal as it stands, in plain text, each line
// end in it sending a line: the lines that it sends, and the line and the
// cursor left in the line.
function pasted(event, line) {
    const text = event.clipboardData?.getData("text/plain") ?? "";
    event.preventDefault();
    return paste(line.value, line.selectionStart, line.selectionEnd, text);
}

export class Terminal {
    #history = new History();
    #scroll = null;  // the frame that scrolls to the transcript's end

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

        const { element } = this.line;
        element.addEventListener("keydown", (event) => this.#key(event));
        element.addEventListener("paste", (event) => this.#typeIn(pasted(event, this.line)));
        element.addEventListener("beforeinput", (event) => this.#beforeInput(event));
        element.addEventListener("input", () => {
            const typed = lineEndsTyped(this.line.value, this.line.selectionStart);
            if (typed !== null) {
                this.#typeIn(typed);
            }
        });
        for (const event of ["input", "keyup", "focus", "blur", "pointerup"]) {
            element.addEventListener(event, () => placeCaret(this.line, this.caret));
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
        this.#scrollToEnd();
    }

    // A new run of the program `name`, below the earlier ones.
    newRun(name) {
        this.transcript.newRun(name);
        this.#scrollToEnd();
    }

    // To the transcript's end, once a frame: a scroll lays the terminal
    // out, which a program's every write would do otherwise.
    #scrollToEnd() {
        this.#scroll ??= requestAnimationFrame(() => {
            this.#scroll = null;
            this.element.scrollTop = this.element.scrollHeight;
        });
    }

    // Ends the last line on the screen after a result that has none.
    endLine() {
        this.transcript.endLine();
    }

    // Ctrl-C with nothing selected: the run interrupted, and what is typed
    // cancelled; after the end, only what is typed taken away.
    interrupt() {
        if (this.handlers.interrupt()) {
            this.cancelLine();
        } else {
            this.#take();
        }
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
        this.line.element.setAttribute("aria-label", text);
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
        placeCaret(this.line, this.caret);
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
            this.interrupt();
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
        const action = this.#actions[bindingOf(event)?.action];
        if (action !== undefined && action(event) !== false) {
            event.preventDefault();
        }
    }

    // Text with line ends that comes without an Enter key, from an
    // on-screen keyboard, dictation or an input method, is typed as a
    // paste is; a paragraph or a line break inserted sends the line, as
    // Enter does.  What the browser puts into the line without asking
    // first (the editing commands' text) is taken out after it (input).
    #beforeInput(event) {
        const text = event.data ?? event.dataTransfer?.getData("text/plain") ?? "";
        if (event.inputType === "insertParagraph" || event.inputType === "insertLineBreak") {
            event.preventDefault();
            this.#actions.enter();
        } else if (event.inputType.startsWith("insert") && /[\r\n]/.test(text) && event.cancelable) {
            event.preventDefault();
            this.#typeIn(paste(this.line.value, this.line.selectionStart, this.line.selectionEnd, text));
        }
    }

    // What a paste or an input method typed: the lines that it sends, and
    // the line and the cursor that it leaves.
    #typeIn(typed) {
        this.line.value = typed.value;
        if (typed.lines.length > 0) {
            this.#send(typed.lines);
        }
        this.#apply(typed);
    }
}
