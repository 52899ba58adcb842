// The picture beside a program's terminal: what its printed numbers say,
// drawn from those numbers as printed (never computed a second time), with
// the y axis up and one scale for both axes, over a grid with round ticks.
//
// The picture's units are CSS pixels of its width, so that its text takes
// the page's font size (rem) whatever the width; the page draws it again
// when that width changes.  The coordinates, which may be near 2^31, are
// mapped to those units in double precision, never handed to the SVG
// engine as they are.
//
// Each labelled point is a circle with data-label, and data-x and data-y
// holding its coordinates as printed, centred where the numbers put it; it
// shows them beside itself when hovered, touched or focused.
// Every label is placed where its box meets no other label, no point and
// no drawn line or arc; only the grid lies under the labels.  The parts
// that the tests look for carry data-part.
import { Figure } from "./figure.js";

// The picture of `result`, which `program` (its module, programs/NAME.js)
// read and draws, `width` pixels wide, its texts in `font` (text.js) and
// its words those of `words` (the program's picture words in a language),
// its title named after `id`: a tree of elements that svg.js draws.  Where
// a label finds no free place, or one that names a line none by it, the
// picture is laid out again with fewer ticks, whose texts leave more room,
// and the layout that falls shorter (layout.js's shortfall) is taken.
export function layOutPicture(program, result, { width, font, words, id }) {
    let best = null;
    for (const ticks of [8, 4]) {
        const figure = new Figure(width, font, words, id, ticks);
        program.draw(figure, result);
        if (best === null || figure.shortfall < best.shortfall) {
            best = figure;
        }
        if (best.shortfall === 0) {
            break;
        }
    }
    return best.finish();
}
