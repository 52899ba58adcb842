// The latest result of a pane's program, as its picture, the notes under
// it and the picture's download, each made from the result; drawn again
// in the visitor's language, and when the picture's width changes.
import { layOutPicture } from "../picture/draw.js";
import { drawInto, measureFont } from "../picture/svg.js";
import { offerDownload } from "./download.js";
import { resultNotes } from "./notes.js";

export class ResultView {
    #result = null;
    #drawnWidth = 0;

    constructor(section) {
        this.section = section;
        this.svg = section.querySelector(".picture");
        this.notes = section.querySelector(".notes");
        this.download = section.querySelector(".download");
        // The picture's units are pixels of its width: a new width, a new
        // drawing.
        new ResizeObserver(() => {
            const width = Math.round(this.svg.getBoundingClientRect().width);
            if (this.#result !== null && width > 0 && width !== this.#drawnWidth) {
                this.show(this.#result, this.words);
            }
        }).observe(section.querySelector(".figure"));
    }

    // Shows `result` (readResult's), or none, in `words` (a language's).
    show(result, words) {
        this.#result = result;
        this.words = words;
        this.svg.toggleAttribute("hidden", result === null);
        let picture = null;
        let font = null;
        if (result !== null) {
            font = measureFont(this.svg);
            const width = Math.round(this.svg.getBoundingClientRect().width) || 400;
            picture = layOutPicture(result, { width, font, words: words.picture, id: this.svg.id });
            drawInto(this.svg, picture);
            this.#drawnWidth = width;
        }
        offerDownload(this.download, result, picture, font?.size);
        const notes = result === null ? [] : resultNotes(result, words.notes);
        this.notes.replaceChildren(...notes.map((note) => {
            const paragraph = document.createElement("p");
            paragraph.textContent = note;
            return paragraph;
        }));
    }

    // On a narrow screen the picture is under the terminal: it scrolls
    // into view, as little as it takes, while the terminal's last lines
    // stay in sight.
    bringIntoView(terminal) {
        const picture = this.svg.getBoundingClientRect();
        const lines = 2 * parseFloat(getComputedStyle(terminal).lineHeight);
        const needed = picture.bottom - window.innerHeight;
        if (needed > 0) {
            window.scrollBy({ top: Math.min(needed, Math.max(0, terminal.getBoundingClientRect().bottom - lines)) });
        }
    }
}
