// The visitor's language: Czech or English, as chosen with the page's
// button, and remembered where the browser lets the page.
import { defaultLanguage, texts } from "./texts.js";

const storageKey = "language";

// The language that `stored` names, if the page has its words, or else
// the default.
export const chosenLanguage = (stored) => (Object.keys(texts).includes(stored) ? stored : defaultLanguage);

export class Language {
    #listeners = [];

    constructor() {
        let stored = null;
        try {
            stored = localStorage.getItem(storageKey);
        } catch {
            // No storage here (a private window, a file's origin): the default.
        }
        this.code = chosenLanguage(stored);
    }

    words() {
        return texts[this.code];
    }

    // Calls `listener` now, and again after each switch.
    follow(listener) {
        this.#listeners.push(listener);
        listener(this.words());
    }

    // The other language, from now on.
    switch() {
        this.code = this.words().otherLanguage.code;
        try {
            localStorage.setItem(storageKey, this.code);
        } catch {
            // Not remembered, but switched all the same.
        }
        for (const listener of this.#listeners) {
            listener(this.words());
        }
    }
}
