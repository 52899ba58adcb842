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
    #following = null;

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
        // The point under the pointer is marked with a class, and so is the
        // picture while there is one: its coordinates show, and a focused
        // point's hide meanwhile.  (A :has(:hover) rule would do it, but
        // WebKit does not restyle it as the pointer moves on.)
        this.svg.addEventListener("pointerover", (event) => this.#point(event.target.closest(".point")));
        this.svg.addEventListener("pointerleave", () => this.#point(null));
    }

    #point(hovered) {
        for (const point of this.svg.querySelectorAll(".point")) {
            point.classList.toggle("hovered", point === hovered);
        }
        this.svg.classList.toggle("pointing", hovered !== null);
    }

    // Shows `result` (readResult's), or none, in `words` (a language's).
    show(result, words) {
        this.#result = result;
        this.words = words;
        if (result === null) {
            this.#following?.abort();
        }
        this.svg.toggleAttribute("hidden", result === null);
        let picture = null;
        let font = null;
        if (result !== null) {
            font = measureFont(this.svg);
            const width = Math.round(this.svg.getBoundingClientRect().width) || 400;
            picture = layOutPicture(result, { width, font, words: words.picture, id: this.svg.id });
            drawInto(this.svg, picture);
            this.#point(null);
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
    // stay in sight; and again while the terminal or the picture still
    // grows (Firefox may lay out the terminal's last line a moment
    // later), until the visitor does anything.
    bringIntoView(terminal) {
        this.#following?.abort();
        const following = new AbortController();
        this.#following = following;
        const follow = new ResizeObserver(() => this.#scrollTo(terminal));
        follow.observe(terminal);
        follow.observe(this.svg);
        following.signal.addEventListener("abort", () => follow.disconnect());
        for (const type of ["keydown", "pointerdown", "wheel", "touchstart"]) {
            window.addEventListener(type, () => following.abort(), { capture: true, signal: following.signal });
        }
        this.#scrollTo(terminal);
    }

    #scrollTo(terminal) {
        const picture = this.svg.getBoundingClientRect();
        const lines = 2 * parseFloat(getComputedStyle(terminal).lineHeight);
        const needed = picture.bottom - window.innerHeight;
        // To a whole pixel, rounded up, as engines scroll (WebKit cuts a
        // fraction off, Firefox rounds to the nearest): a fraction short
        // would leave the picture's edge below the screen.
        if (needed > 0) {
            const room = Math.max(0, terminal.getBoundingClientRect().bottom - lines);
            window.scrollTo({ top: Math.min(Math.ceil(window.scrollY + needed), Math.floor(window.scrollY + room)) });
        }
    }
}
