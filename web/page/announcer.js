// A pane's live region, for screen readers: each prompt, result and
// message that the program writes is announced once, as it appears, in
// the programs' language (Czech, whichever the page's is); an
// interruption and the notices, in the page's own words.
export class Announcer {
    #heard = "";  // what the program wrote since the last input, not yet announced

    constructor(section, language) {
        this.element = section.querySelector(".announcement");
        this.language = language;
    }

    // The program wrote `text`.
    heard(text) {
        this.#heard += text;
    }

    // Input was sent: what the program wrote before it has had its answer.
    sent() {
        this.#heard = "";
    }

    // What the program wrote since the last input, not yet announced.
    get unannounced() {
        return this.#heard;
    }

    // What the program wrote since the last input, announced.
    now() {
        this.#say(this.#heard, "cs");
    }

    // What the program wrote since the last input, left unannounced: the
    // prompt of a pane not in use, which describes its line.
    forget() {
        this.#heard = "";
    }

    // The page's own words, announced.
    say(text) {
        this.#say(text, this.language.code);
    }

    #say(text, lang) {
        if (text.trim() !== "") {
            this.element.lang = lang;
            this.element.textContent = text;
        }
        this.#heard = "";
    }
}
