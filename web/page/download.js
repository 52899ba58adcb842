// "Download picture": the picture of the latest result as a file of its
// own, for a worksheet, named after the program and the integers that it
// read.
import { pictureFile } from "../picture/svg.js";

// The file's name for `result` (results.js's).
export const fileName = (result) => `${result.program}-${result.read.join(",")}.svg`;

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
