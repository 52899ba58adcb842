// "Download picture": the picture of the latest result as a file of its
// own, for a worksheet, named after the program and the integers that it
// read.
import { pictureFile } from "../picture/svg.js";
import { numbersRead } from "./results.js";

// The file's name for `result`.
export const fileName = (result) => `${result.program}-${numbersRead(result).join(",")}.svg`;

// Offers `picture` (draw.js), of `result`, on the link `link`; with no
// result, nothing.
export function offerDownload(link, result, picture, fontSize) {
    URL.revokeObjectURL(link.href);
    link.hidden = result === null;
    if (result === null) {
        link.removeAttribute("href");
        return;
    }
    link.download = fileName(result);
    link.href = URL.createObjectURL(new Blob([pictureFile(picture, fontSize)], { type: "image/svg+xml" }));
}
