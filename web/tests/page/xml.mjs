// XML as the tests read a file that the page saves, outside the page, whose
// policy refuses markup made from text: a document's elements as a tree,
// each { tag, attributes, children, text }, or null where it is not well
// formed; and the text of XML's escapes.

const entities = { amp: "&", lt: "<", gt: ">", quot: '"', apos: "'" };

// `text` with XML's escapes undone.
export const unescaped = (text) => text.replace(/&(#x[0-9a-f]+|#\d+|\w+);/gi, (escape, name) =>
    (name.startsWith("#x") ? String.fromCodePoint(parseInt(name.slice(2), 16))
        : name.startsWith("#") ? String.fromCodePoint(Number(name.slice(1))) : entities[name] ?? escape));

// The root element of the document `text`: elements with attributes in
// double quotes, text, and an XML declaration at the start; or null.
export function parseXml(text) {
    const root = { tag: null, attributes: {}, children: [], text: "" };
    const open = [root];
    const body = text.replace(/^<\?xml[^?]*\?>\s*/, "");
    const token = /<(\/?)([\w:-]+)((?:\s+[\w:-]+="[^"<]*")*)\s*(\/?)>|([^<]+)/gy;
    let at = 0;
    for (let found = token.exec(body); found !== null; found = token.exec(body)) {
        at = token.lastIndex;
        const [, closing, tag, attributes, selfClosing, content] = found;
        const parent = open.at(-1);
        if (content !== undefined) {
            parent.text += unescaped(content);
        } else if (closing === "/") {
            if (parent.tag !== tag) {
                return null;
            }
            open.pop();
        } else {
            const element = { tag, parent, children: [], text: "", attributes: Object.fromEntries(
                [...attributes.matchAll(/([\w:-]+)="([^"]*)"/g)].map(([, name, value]) => [name, unescaped(value)])) };
            parent.children.push(element);
            if (selfClosing !== "/") {
                open.push(element);
            }
        }
    }
    return at === body.length && open.length === 1 && root.children.length === 1 ? root.children[0] : null;
}

// The elements under `element`, all of them, in document order.
export const descendants = (element) => element.children.flatMap((child) => [child, ...descendants(child)]);

// The text of `element` and of all the elements under it.
export const textOf = (element) => element.text + element.children.map(textOf).join("");
