// The latest result of a pane's program, as its picture, the notes under
// it and the picture's download, each made from the result; drawn again
// in the visitor's language, and when the picture's width changes; and,
// among results that come faster than frames (a paste of many
// exercises), only the latest, once a frame.
import { layOutPicture } from "../picture/draw.js";
import { drawInto, pictureFile } from "../picture/svg.js";
import { offerDownload } from "./download.js";
import { measureFont } from "./font.js";
import { markHoveredPoints } from "./point-hover.js";
import { followIntoView } from "./scroll-into-view.js";

export class ResultView {
    #result = null;
    #code = null;
    #drawnWidth = 0;
    #following = null;
    #clearHover;
    #frame = null;  // the frame that shows the latest result of many

    // The view of `program`'s results (its module, programs.js) in
    // `section`, its pane.
    constructor(section, program) {
        this.program = program;
        this.svg = section.querySelector(".picture");
        this.notes = section.querySelector(".notes");
        this.download = section.querySelector(".download");
        // The picture's units are pixels of its width: a new width, a new
        // drawing, in the next frame, so that the drawing, which changes
        // the figure's height, does not change what is observed while the
        // browser delivers its sizes (it would report a loop).
        new ResizeObserver(() => requestAnimationFrame(() => {
            const width = Math.round(this.svg.getBoundingClientRect().width);
            if (this.#result !== null && width > 0 && width !== this.#drawnWidth) {
                this.show(this.#result, this.#code);
            }
        })).observe(section.querySelector(".figure"));
        this.#clearHover = markHoveredPoints(this.svg);
    }

    // Shows `result` (results.js's), or none, in the language `code`, in
    // the next frame, unless a later one takes its place before it.
    showSoon(result, code) {
        this.#result = result;
        this.#code = code;
        this.#frame ??= requestAnimationFrame(() => this.show(this.#result, this.#code));
    }

    // Shows `result` (results.js's), or none, in the language `code`.
    show(result, code) {
        if (this.#frame !== null) {
            cancelAnimationFrame(this.#frame);
            this.#frame = null;
        }
        this.#result = result;
        this.#code = code;
        if (result === null) {
            this.#following?.abort();
        }
        this.svg.toggleAttribute("hidden", result === null);
        let picture = null;
        let font = null;
        if (result !== null) {
            font = measureFont(this.svg);
            const width = Math.round(this.svg.getBoundingClientRect().width) || 400;
            picture = layOutPicture(this.program, result, { width, font, words: this.program.words[code].picture,
                                                            id: this.svg.id });
            drawInto(this.svg, picture);
            this.#clearHover();
            this.#drawnWidth = width;
        }
        // The picture as a file of its own, which the working's file holds
        // too.
        this.pictureFile = result === null ? null : pictureFile(picture, font.size);
        offerDownload(this.download, result, this.pictureFile, "image/svg+xml", "svg");
        const notes = result === null ? [] : this.program.notes(result, code);
        this.notes.replaceChildren(...notes.map((note) => {
            const paragraph = document.createElement("p");
            paragraph.textContent = note;
            return paragraph;
        }));
    }

    // The picture brought into view beside `terminal`, as a phone needs it.
    bringIntoView(terminal) {
        this.#following?.abort();
        this.#following = followIntoView(this.svg, terminal);
    }
}
