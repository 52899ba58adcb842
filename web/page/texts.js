// The page's own words, in Czech, the programs' language, and in English:
// the page text, the terminal's keys, the statuses, and the note that two
// programs share; each program's own words are its module's
// (programs/NAME.js).  What the programs print is theirs and is never
// translated.

export const defaultLanguage = "cs";

// The terminal's keys, each named by what it does in keys.js (`edit`, the
// keys that any text field has, only here), in the order that the help
// lists them.
const keys = {
    cs: {
        enter: { name: "Enter", does: "odešle řádek" },
        edit: { name: "←, →, Home, End, Delete a Backspace", does: "jej upravují" },
        recall: { name: "↑ a ↓", does: "vracejí dřívější řádky" },
        killToStart: { name: "Ctrl-U", does: "smaže řádek před kurzorem" },
        killWord: { name: "Ctrl-W", does: "smaže slovo před kurzorem" },
        endOfInput: { name: "Ctrl-D", does: "pošle, co je napsáno, bez konce řádku, a na začátku řádku ukončí vstup" },
        interrupt: { name: "Ctrl-C", does: "přeruší program, když není nic vybráno" },
    },
    en: {
        enter: { name: "Enter", does: "sends the line" },
        edit: { name: "←, →, Home, End, Delete and Backspace", does: "edit it" },
        recall: { name: "↑ and ↓", does: "recall earlier lines" },
        killToStart: { name: "Ctrl-U", does: "kills the line before the cursor" },
        killWord: { name: "Ctrl-W", does: "kills the word before the cursor" },
        endOfInput: { name: "Ctrl-D", does: "sends what is typed without a line end, and at the start of a line ends the input" },
        interrupt: { name: "Ctrl-C", does: "interrupts the program when nothing is selected" },
    },
};

// The keys as a sentence.
const keyHelp = (words) => `${Object.values(words).map(({ name, does }) => `${name} ${does}`).join("; ")}.`;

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
        keys: keys.cs,
        otherLanguage: { code: "en", name: "English" },
        input: (program) => `vstup programu ${program}`,
        runAgain: "Spustit znovu",
        copy: "Kopírovat",
        link: "Odkaz",
        downloadPicture: "Stáhnout obrázek",
        copied: "Zkopírováno.",
        selectedToCopy: "Text je vybraný: zkopírujte jej klávesami Ctrl-C.",
        noAddress: "Stránka otevřená ze souboru nemá adresu ke sdílení: pošlete soubor.",
        linkCopied: "Odkaz je zkopírovaný.",
        linkToCopy: (address) => `Odkaz: ${address}`,
        status: {
            loading: "Program se načítá; co teď napíšete, dostane.",
            running: "Běží.",
            waiting: "Běží: zadejte čísla a stiskněte Enter.",
            finished: () => "Skončil.",
            error: (message) => `Skončil s chybou: ${message}.`,
            interrupted: () => "Přerušeno klávesou Ctrl-C.",
            exitStatus: (status) => `návratový kód ${status}`,
            again: "Enter nebo tlačítko jej spustí znovu.",
            failed: (program, message) => `${program} selhal: ${message}`,
            notLoaded: (program, message) => `${program} se nepodařilo načíst: ${message}`,
            noWebAssembly: "Program neběží: tento prohlížeč nemá WebAssembly (nebo je vypnuté). " +
                "Otevřete stránku v současném prohlížeči.",
        },
        notes: {
            single: (printed, exact) => `Program počítá v jednoduché přesnosti (float), proto se poslední ` +
                `číslice liší od přesné hodnoty: vypsal ${printed}, přesná hodnota je ${exact} (spočítala ji ` +
                `stránka jen pro tuto poznámku).`,
        },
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
        keys: keys.en,
        otherLanguage: { code: "cs", name: "Čeština" },
        input: (program) => `${program} input`,
        runAgain: "Run again",
        copy: "Copy",
        link: "Link",
        downloadPicture: "Download picture",
        copied: "Copied.",
        selectedToCopy: "The text is selected: copy it with Ctrl-C.",
        noAddress: "A page opened from a file has no address to share: send the file.",
        linkCopied: "The link is copied.",
        linkToCopy: (address) => `Link: ${address}`,
        status: {
            loading: "Loading the program; what you type now is kept for it.",
            running: "Running.",
            waiting: "Running: type the numbers, then Enter.",
            finished: () => "Finished.",
            error: (message) => `Ended with an error: ${message}.`,
            interrupted: () => "Interrupted with Ctrl-C.",
            exitStatus: (status) => `exit status ${status}`,
            again: "Enter or the button runs it again.",
            failed: (program, message) => `${program} failed: ${message}`,
            notLoaded: (program, message) => `${program} could not be loaded: ${message}`,
            noWebAssembly: "The program cannot run: this browser has no WebAssembly (or has it turned off). " +
                "Open the page in a current browser.",
        },
        notes: {
            single: (printed, exact) => `The program computes in single precision (float), so its last ` +
                `digits differ from the exact value: it printed ${printed}, where the exact value is ${exact} ` +
                `(computed by the page for this note alone).`,
        },
    },
};
