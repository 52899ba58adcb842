// The page's own words, in Czech, the programs' language, and in English:
// the page text, the terminal's keys, the statuses, and the working's
// words that two programs share; each program's own words are its module's
// (programs/NAME.js).  What the programs print is theirs and is never
// translated.
import { bindings, chordName } from "./keys.js";

export const defaultLanguage = "cs";

// What each of the terminal's keys does, by its action in keys.js, which
// names the keys and lists them in the help's order; and the words that
// join a binding's keys: "and" for keys that each do their part, "or"
// for keys that do the same (`either`).
const keys = {
    cs: {
        and: "a",
        or: "nebo",
        enter: "odešle řádek",
        edit: "jej upravují",
        recall: "vracejí dřívější řádky",
        killToStart: "smaže řádek před kurzorem",
        killWord: "smaže slovo před kurzorem",
        endOfInput: "pošle, co je napsáno, bez konce řádku, a na začátku řádku ukončí vstup",
        interrupt: "přeruší program, když není nic vybráno",
    },
    en: {
        and: "and",
        or: "or",
        enter: "sends the line",
        edit: "edit it",
        recall: "recall earlier lines",
        killToStart: "kills the line before the cursor",
        killWord: "kills the word before the cursor",
        endOfInput: "sends what is typed without a line end, and at the start of a line ends the input",
        interrupt: "interrupts the program when nothing is selected",
    },
};

// The keys of `binding`, named and joined: "←, →, Home, End, Delete a
// Backspace".
function keyNames({ chords, either }, words) {
    const names = chords.map(chordName);
    return names.length === 1 ? names[0]
        : `${names.slice(0, -1).join(", ")} ${either ? words.or : words.and} ${names.at(-1)}`;
}

// The keys as a sentence.
const keyHelp = (words) => `${bindings.map((binding) => `${keyNames(binding, words)} ${words[binding.action]}`)
    .join("; ")}.`;

// How many decimals, as the working says it.
const decimalWords = {
    cs: { 2: "dvěma", 3: "třemi", 6: "šesti" },
    en: { 2: "two", 3: "three", 6: "six" },
};

export const texts = {
    cs: {
        title: (product) => `${product} v prohlížeči`,
        intro: "Klepněte do terminálu, zadejte dvě celá čísla a stiskněte Enter.",
        more: "O stránce a klávesách",
        about: "Tři konzolové programy, přeložené do WebAssembly a spuštěné v této stránce jako v terminálu. " +
            "Do terminálu se dostanete i klávesou Tab; čísla jsou celá, od -2147483648 do 2147483647. " +
            `${keyHelp(keys.cs)} Vložený text se zadá tak, jak je, řádek po řádku. ` +
            "Programy píší česky bez diakritiky. Obrázek u každého terminálu ukazuje, co program vypsal; bod " +
            "ukáže své souřadnice, když na něj najedete, klepnete nebo se na něj dostanete klávesou Tab. Po " +
            "každém běhu vede „Odkaz“ na jeho vstup.",
        otherLanguage: { code: "en", name: "English" },
        input: (program) => `vstup programu ${program}`,
        stop: "Zastavit",
        runAgain: "Spustit znovu",
        copy: "Kopírovat",
        link: "Odkaz",
        downloadPicture: "Stáhnout obrázek",
        copied: "Zkopírováno.",
        selectedToCopy: "Text je vybraný: zkopírujte jej klávesami Ctrl-C.",
        noAddress: "Stránka otevřená ze souboru nemá adresu ke sdílení: pošlete soubor.",
        linkCopied: "Odkaz je zkopírovaný.",
        linkToCopy: (address) => `Odkaz: ${address}`,
        update: "Je tu nová verze stránky.",
        loadUpdate: "Načíst ji",
        // A link of the page's address that it cannot follow, and why
        // (links.js); `programs`, the page's, as a list.
        linkProblem: {
            escape: (name) => `Odkaz pro ${name} nejde přečíst: jeho znaky zapsané přes % jsou poškozené.`,
            case: (name, programs) => `Odkaz míří na „${name}“, ale programy se píší malými písmeny: ${programs}.`,
            program: (name, programs) => `Stránka nemá program „${name}“, na který míří odkaz; má ${programs}.`,
            empty: (name) => `Odkaz pro ${name} neobsahuje nic, co by napsal.`,
        },
        status: {
            loading: "Program se načítá.",
            typeAhead: "Program se načítá; co teď napíšete, dostane.",
            running: "Běží.",
            waiting: "Běží: zadejte čísla a stiskněte Enter.",
            finished: () => "Skončil.",
            error: (message) => ["Skončil s chybou: ", message, "."],
            interrupted: () => "Přerušeno (Ctrl-C).",
            exitStatus: (status) => `návratový kód ${status}`,
            again: "Enter nebo „Spustit znovu“ jej spustí znovu.",
            failed: (program, message) => `${program} selhal: ${message}`,
            notLoaded: (program, message) => `${program} se nepodařilo načíst: ${message}`,
            noWebAssembly: "Program neběží: tento prohlížeč nemá WebAssembly (nebo je vypnuté). " +
                "Otevřete stránku v současném prohlížeči.",
        },
        // The working under a result, and what a screen reader says in
        // place of its symbols (notation.js); each program's own steps'
        // words are its module's.
        working: {
            summary: "Postup",
            download: "Stáhnout postup",
            title: (program) => `Postup: ${program}`,
            inDouble: "Odmocnina v dvojnásobné přesnosti (double):",
            inSingle: "Program ji drží v jednoduché přesnosti (float):",
            printed: (decimals) => `Vypsaná s ${decimalWords.cs[decimals]} desetinnými místy:`,
            whyDigits: (exact, near, step) => [`Přesná hodnota zaokrouhlená na stejná místa je ${exact}. ` +
                `Vypsané číslice se od ní liší, protože jednoduchá přesnost má 24 bitů: u ${near} jsou její ` +
                "kroky ", ...step, " od sebe."],
        },
        math: { root: "odmocnina z", squared: "na druhou", approximately: "přibližně", degrees: "stupňů" },
    },
    en: {
        title: (product) => `${product} in the browser`,
        intro: "Tap a terminal, type two whole numbers and press Enter.",
        more: "About the page and its keys",
        about: "The three console programs, built for WebAssembly and run in this page as at a terminal. Tab " +
            "reaches a terminal too; the numbers are whole, from -2147483648 to 2147483647. " +
            `${keyHelp(keys.en)} A pasted text is typed as it stands, a line at a time. The programs speak Czech, ` +
            "without diacritics. The picture beside each terminal shows what the program printed; a point " +
            "shows its coordinates when you hover over it, tap it or reach it with Tab. After each run, " +
            "“Link” links to its input.",
        otherLanguage: { code: "cs", name: "Čeština" },
        input: (program) => `${program} input`,
        stop: "Stop",
        runAgain: "Run again",
        copy: "Copy",
        link: "Link",
        downloadPicture: "Download picture",
        copied: "Copied.",
        selectedToCopy: "The text is selected: copy it with Ctrl-C.",
        noAddress: "A page opened from a file has no address to share: send the file.",
        linkCopied: "The link is copied.",
        linkToCopy: (address) => `Link: ${address}`,
        update: "A new version of the page is here.",
        loadUpdate: "Load it",
        linkProblem: {
            escape: (name) => `The link for ${name} cannot be read: its characters written with % are broken.`,
            case: (name, programs) => `The link names “${name}”, but the programs are written in lower case: ${programs}.`,
            program: (name, programs) => `The page has no program “${name}”, which the link names; it has ${programs}.`,
            empty: (name) => `The link for ${name} holds nothing to type.`,
        },
        status: {
            loading: "Loading the program.",
            typeAhead: "Loading the program; what you type now is kept for it.",
            running: "Running.",
            waiting: "Running: type the numbers, then Enter.",
            finished: () => "Finished.",
            error: (message) => ["Ended with an error: ", message, "."],
            interrupted: () => "Interrupted (Ctrl-C).",
            exitStatus: (status) => `exit status ${status}`,
            again: "Enter or “Run again” runs it again.",
            failed: (program, message) => `${program} failed: ${message}`,
            notLoaded: (program, message) => `${program} could not be loaded: ${message}`,
            noWebAssembly: "The program cannot run: this browser has no WebAssembly (or has it turned off). " +
                "Open the page in a current browser.",
        },
        working: {
            summary: "Working",
            download: "Download the working",
            title: (program) => `Working: ${program}`,
            inDouble: "The root in double precision:",
            inSingle: "The program holds it in single precision (float):",
            printed: (decimals) => `Printed with ${decimalWords.en[decimals]} decimals:`,
            whyDigits: (exact, near, step) => [`The exact value rounded to as many decimals is ${exact}. The ` +
                `printed digits differ from it, because single precision has 24 bits: near ${near} its steps ` +
                "are ", ...step, " apart."],
        },
        math: { root: "square root of", squared: "squared", approximately: "approximately", degrees: "degrees" },
    },
};
