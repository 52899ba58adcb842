// The line being typed: an inline text that the browser edits as plain
// text, so that a long line wraps with the transcript, as at a terminal,
// while the browser gives it its editing keys, the clipboard, input
// methods and dictation; with the value and the selection of a text
// field, as the line editor uses them.
export class EditableLine {
    constructor() {
        const element = document.createElement("span");
        element.className = "typed";
        element.contentEditable = "plaintext-only";
        if (element.contentEditable !== "plaintext-only") {
            element.contentEditable = "true";  // the paste handler keeps it plain
        }
        element.tabIndex = 0;
        element.setAttribute("role", "textbox");
        element.setAttribute("spellcheck", "false");
        element.setAttribute("autocapitalize", "off");
        element.setAttribute("autocorrect", "off");
        this.element = element;
    }

    get value() {
        return this.element.textContent.replace(/\u00a0/g, " ");
    }

    set value(text) {
        this.element.textContent = text;
    }

    // The selection's ends in the value, where the selection is in the
    // line; else its end.
    #offsets() {
        const selection = window.getSelection();
        if (selection.rangeCount === 0 || !this.element.contains(selection.anchorNode) ||
            !this.element.contains(selection.focusNode)) {
            return [this.value.length, this.value.length];
        }
        const offset = (node, at) => {
            const range = document.createRange();
            range.setStart(this.element, 0);
            range.setEnd(node, at);
            return range.toString().length;
        };
        const [a, b] = [offset(selection.anchorNode, selection.anchorOffset),
                        offset(selection.focusNode, selection.focusOffset)];
        return [Math.min(a, b), Math.max(a, b)];
    }

    get selectionStart() {
        return this.#offsets()[0];
    }

    get selectionEnd() {
        return this.#offsets()[1];
    }

    get focused() {
        return document.activeElement === this.element;
    }

    // Selects from `start` to `end` of the value, where the line has the
    // focus (elsewhere the page's own selection stays).
    setSelectionRange(start, end) {
        if (!this.focused) {
            return;
        }
        const text = this.element.firstChild ?? this.element.appendChild(document.createTextNode(""));
        const range = document.createRange();
        range.setStart(text, Math.min(start, text.length ?? 0));
        range.setEnd(text, Math.min(end, text.length ?? 0));
        const selection = window.getSelection();
        selection.removeAllRanges();
        selection.addRange(range);
    }

    // The focus, with the cursor at the end unless it is in the line.
    focus() {
        const inside = window.getSelection().rangeCount > 0 && this.element.contains(window.getSelection().anchorNode);
        this.element.focus();
        if (!inside) {
            this.setSelectionRange(this.value.length, this.value.length);
        }
    }

    // Where the cursor stands on the screen.
    caretRect() {
        const selection = window.getSelection();
        if (selection.rangeCount > 0 && this.element.contains(selection.focusNode)) {
            const range = document.createRange();
            range.setStart(selection.focusNode, selection.focusOffset);
            const [rect] = range.getClientRects();
            if (rect !== undefined) {
                return rect;
            }
        }
        return this.element.getBoundingClientRect();
    }
}
