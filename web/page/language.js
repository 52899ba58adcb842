// The visitor's language: Czech or English, as chosen with the page's
// button, and remembered where the browser lets the page.
import { remembered } from "./remembered.js";
import { defaultLanguage, texts } from "./texts.js";

const stored = remembered("language");

// The language that `stored` names, if the page has its words, or else
// the default.
export const chosenLanguage = (stored) => (Object.keys(texts).includes(stored) ? stored : defaultLanguage);

export class Language {
    #listeners = [];

    constructor() {
        this.code = chosenLanguage(stored.get());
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
        stored.set(this.code);
        for (const listener of this.#listeners) {
            listener(this.words());
        }
    }
}
