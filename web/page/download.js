// The downloads of a result, each a file of its own for a worksheet, named
// after the program and the integers that it read: the picture, as SVG,
// and the working, as HTML.

// A file's name for `result` (results.js's), with `extension`.
export const fileName = (result, extension = "svg") => `${result.program}-${result.read.join(",")}.${extension}`;

// Offers the file `contents` of `type`, of `result`, on the link `link`;
// with no result, nothing.
export function offerDownload(link, result, contents, type, extension) {
    URL.revokeObjectURL(link.href);
    link.hidden = result === null;
    if (result === null) {
        link.removeAttribute("href");
        return;
    }
    link.download = fileName(result, extension);
    link.href = URL.createObjectURL(new Blob([contents], { type }));
}
