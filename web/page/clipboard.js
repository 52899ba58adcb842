// Copying to the clipboard wherever the page is: with the asynchronous
// clipboard where the page has it (a secure context: HTTPS, localhost, a
// file), else with a selection and the copy command, which a page served
// over plain HTTP on a school's network still has.

// Copies `text`; says whether it could.
export async function copyText(text) {
    if (navigator.clipboard?.writeText !== undefined) {
        try {
            await navigator.clipboard.writeText(text);
            return true;
        } catch {
            // Refused: the copy command may still do.
        }
    }
    const area = document.createElement("textarea");
    area.value = text;
    area.setAttribute("readonly", "");
    Object.assign(area.style, { position: "fixed", top: "0", left: "0", opacity: "0" });
    const focused = document.activeElement;
    document.body.append(area);
    area.select();
    let copied = false;
    try {
        copied = document.execCommand("copy");
    } catch {
        // Not even that: the caller selects the text for the visitor.
    }
    area.remove();
    focused?.focus?.();
    return copied;
}
