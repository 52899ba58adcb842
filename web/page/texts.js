// The page's own words, in Czech, the programs' language, and in English:
// the page text, the statuses, the pictures' titles, descriptions and
// notes, and the notes under the results.  What the programs print is
// theirs and is never translated.
import { keyHelp } from "./keys.js";

export const defaultLanguage = "cs";

export const texts = {
    cs: {
        title: (product) => `${product} v prohlížeči`,
        intro: "Klepněte do terminálu, zadejte dvě celá čísla a stiskněte Enter.",
        more: "O stránce a klávesách",
        about: "Tři konzolové programy, přeložené do WebAssembly a spuštěné v této stránce jako v terminálu. " +
            "Do terminálu se dostanete i klávesou Tab; čísla jsou celá, od -2147483648 do 2147483647. " +
            `${keyHelp("cs")} Vložený text se zadá tak, jak je, řádek po řádku. ` +
            "Programy píší česky bez diakritiky. Obrázek u každého terminálu ukazuje, co program vypsal; bod " +
            "ukáže své souřadnice, když na něj najedete, klepnete nebo se na něj dostanete klávesou Tab. Po " +
            "každém běhu vede „Odkaz“ na jeho vstup.",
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
        programs: {
            dizidarodaz: "Dizidarodaz je pravidelný osmiúhelník: program vypíše jeho vrcholy A až H ze středu " +
                "a jednoho vrcholu. První výzva chce souřadnice středu, druhá souřadnice vrcholu A, " +
                "pokaždé dvě celá čísla x a y oddělená mezerou.",
            cmodulus: "Program vypíše absolutní hodnotu (modul) |a + bi| komplexního čísla. Výzva chce jeho " +
                "reálnou část a a imaginární část b, dvě celá čísla oddělená mezerou.",
            trigform: "Program zapíše komplexní číslo a + bi v goniometrickém tvaru r·(cos α + i·sin α), " +
                "s úhlem α ve stupních. Výzva chce jeho celočíselné koeficienty a a b, oddělené mezerou.",
        },
        picture: {
            octagon: (centre) => `Osmiúhelník A až H se středem S ${centre}`,
            vertices: (list) => `Vrcholy: ${list}.`,
            coincide: "Všech osm vrcholů splývá se středem.",
            plane: (z) => `${z} v komplexní rovině`,
            modulus: (a, b, z, legA, legB, m) => `Počátek 0 v [0, 0]; z = ${z} v [${a}, ${b}]; odvěsny ` +
                `|a| = ${legA} a |b| = ${legB}; přepona a kružnice o poloměru |z| = ${m}.`,
            zeroModulus: "z = 0 leží v počátku: jeho modul je 0.",
            trigonometric: (z) => `${z} v goniometrickém tvaru`,
            polar: (a, b, z, r, alpha) => `Počátek 0 v [0, 0]; z = ${z} v [${a}, ${b}]; r = ${r}; ` +
                (alpha === null ? "bez úhlu (α je nan)." : `úhel od kladné reálné poloosy α = ${alpha}°.`),
            noAngle: "z = 0 leží v počátku: úhel tu nelze nakreslit.",
        },
        notes: {
            single: (printed, exact) => `Program počítá v jednoduché přesnosti (float), proto se poslední ` +
                `číslice liší od přesné hodnoty: vypsal ${printed}, přesná hodnota je ${exact} (spočítala ji ` +
                `stránka jen pro tuto poznámku).`,
            negativeZero: (text) => `${text} znamená nulu: spočítaná hodnota je nepatrně záporná a po ` +
                `zaokrouhlení si ponechá znaménko mínus.`,
            nan: "nan (not a number, „není číslo“): číslo 0 nemá směr, takže úhel α není definován.",
            smallNegativeAngle: (printed, value) => `${printed} je záporný úhel, tak malý, že se do dvou ` +
                `desetinných míst nevejde: je to ${value}° (na tři platné číslice; spočítala ho stránka jen pro ` +
                `tuto poznámku).`,
        },
    },
    en: {
        title: (product) => `${product} in the browser`,
        intro: "Tap a terminal, type two whole numbers and press Enter.",
        more: "About the page and its keys",
        about: "The three console programs, built for WebAssembly and run in this page as at a terminal. Tab " +
            "reaches a terminal too; the numbers are whole, from -2147483648 to 2147483647. " +
            `${keyHelp("en")} A pasted text is typed as it stands, a line at a time. The programs speak Czech, ` +
            "without diacritics. The picture beside each terminal shows what the program printed; a point " +
            "shows its coordinates when you hover over it, tap it or reach it with Tab. After each run, " +
            "“Link” links to its input.",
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
        programs: {
            dizidarodaz: "Dizidarodaz is the program's word for a regular octagon: from its centre and one " +
                "vertex, the program prints its vertices A to H. The first prompt asks for the centre's " +
                "coordinates, the second for vertex A's: each time two whole numbers, x and y, separated by a blank.",
            cmodulus: "The program prints the modulus |a + bi| of a complex number. The prompt asks for its " +
                "real part a and its imaginary part b: two whole numbers separated by a blank.",
            trigform: "The program writes a complex number a + bi in trigonometric form r·(cos α + i·sin α), " +
                "with the angle α in degrees. The prompt asks for its whole-number coefficients a and b, " +
                "separated by a blank.",
        },
        picture: {
            octagon: (centre) => `The octagon A to H around the centre S ${centre}`,
            vertices: (list) => `Vertices: ${list}.`,
            coincide: "All eight vertices coincide with the centre.",
            plane: (z) => `${z} in the complex plane`,
            modulus: (a, b, z, legA, legB, m) => `The origin 0 at [0, 0]; z = ${z} at [${a}, ${b}]; the legs ` +
                `|a| = ${legA} and |b| = ${legB}; the hypotenuse and the circle of radius |z| = ${m}.`,
            zeroModulus: "z = 0 lies at the origin: its modulus is 0.",
            trigonometric: (z) => `${z} in trigonometric form`,
            polar: (a, b, z, r, alpha) => `The origin 0 at [0, 0]; z = ${z} at [${a}, ${b}]; r = ${r}; ` +
                (alpha === null ? "no angle (α is nan)." : `the angle from the positive real axis α = ${alpha}°.`),
            noAngle: "z = 0 lies at the origin: there is no angle to draw.",
        },
        notes: {
            single: (printed, exact) => `The program computes in single precision (float), so its last ` +
                `digits differ from the exact value: it printed ${printed}, where the exact value is ${exact} ` +
                `(computed by the page for this note alone).`,
            negativeZero: (text) => `${text} means zero: the computed value is a tiny negative number, which ` +
                `keeps its minus sign when rounded.`,
            nan: "nan (not a number): 0 has no direction, so the angle α is not defined.",
            smallNegativeAngle: (printed, value) => `${printed} is a negative angle, too small to show in two ` +
                `decimals: it is ${value}° (to three significant digits, computed by the page for this note alone).`,
        },
    },
};
