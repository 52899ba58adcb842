// A printout as paper shows it: a PDF's words, each with its page and its
// box, read by poppler's pdftotext, and whether ink shows in a box of the
// page rendered by pdftoppm, as a reader's eye finds each word.
import { execFileSync } from "node:child_process";
import { readFileSync, readdirSync } from "node:fs";
import { join } from "node:path";
import { unescaped } from "./xml.mjs";

// Pixels an inch: enough that a thin stroke of a small text (the two of
// "=") is a whole pixel wide; the PDF's boxes are in points, 72 an inch.
const resolution = 200;

// The words of the PDF `file`, in reading order: { page, text, box }, the
// box in pixels of the rendered page.
export function printedWords(file) {
    const layout = execFileSync("pdftotext", ["-bbox", file, "-"], { encoding: "utf8" });
    const words = [];
    let page = -1;
    for (const [, tag, attributes, text] of layout.matchAll(/<(page|word)([^>]*)>([^<]*)/g)) {
        if (tag === "page") {
            page += 1;
            continue;
        }
        const [left, top, right, bottom] = ["xMin", "yMin", "xMax", "yMax"]
            .map((name) => Number(attributes.match(new RegExp(`${name}="([-+\\d.e]+)"`))[1]) * resolution / 72);
        words.push({ page, text: unescaped(text), box: { left, top, right, bottom } });
    }
    return words;
}

// The pages of the PDF `file` rendered in grey, in `folder`: each
// { width, height, pixels }, a byte a pixel, 0 black and 255 white.
export function renderedPages(file, folder) {
    execFileSync("pdftoppm", ["-gray", "-r", String(resolution), file, join(folder, "page")]);
    return readdirSync(folder).filter((name) => name.endsWith(".pgm")).sort().map((name) => {
        const bytes = readFileSync(join(folder, name));
        // P5, the width and the height, the largest value, then the pixels.
        const header = bytes.subarray(0, 64).toString("latin1").match(/^P5\s+(\d+)\s+(\d+)\s+(\d+)\s/);
        const [, width, height] = header.map(Number);
        return { width, height, pixels: bytes.subarray(header[0].length) };
    });
}

// Whether ink as dark as text's shows in `box` of `page`: a pixel of at
// most 118 of 255, the grey of text at 4.5:1 on white.
export function inked(page, box) {
    for (let y = Math.max(0, Math.floor(box.top)); y < Math.min(page.height, Math.ceil(box.bottom)); y += 1) {
        for (let x = Math.max(0, Math.floor(box.left)); x < Math.min(page.width, Math.ceil(box.right)); x += 1) {
            if (page.pixels[y * page.width + x] <= 118) {
                return true;
            }
        }
    }
    return false;
}

// Where `word` is printed among `words`, from the index `from` on: the
// printed words that make it, one, or more where it wraps, each on a line
// below the piece before (a table's cell wraps its line after the next
// cells' words); or none.
export function findPrinted(words, word, from = 0) {
    for (let i = from; i < words.length; i += 1) {
        if (words[i].text === "" || !word.startsWith(words[i].text)) {
            continue;
        }
        const pieces = [words[i]];
        let made = words[i].text;
        for (let j = i + 1; j < words.length && made !== word; j += 1) {
            if (word.startsWith(made + words[j].text) && words[j].text !== "" &&
                words[j].box.top > pieces.at(-1).box.top) {
                pieces.push(words[j]);
                made += words[j].text;
            }
        }
        if (made === word) {
            return pieces;
        }
    }
    return null;
}
