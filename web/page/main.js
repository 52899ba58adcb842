// The page's start-up: a pane for each program (pane.js), the language
// switch, the programs started, the service worker of the served site, the links that type a pane's input, and a
// question before leaving the page where that would lose work.
import { Language } from "./language.js";
import { parseLink } from "./links.js";
import { Pane } from "./pane.js";
import { workerAddress } from "./worker-address.js";

function start(sections) {
    const language = new Language();
    const panes = new Map();
    for (const section of sections) {
        panes.set(section.dataset.program, new Pane(section, language, section.dataset.program));
    }

    // A link that the page cannot follow, which the page says why it does
    // not (links.js), under its introduction.
    const linkProblem = document.querySelector(".link-problem");
    let problem = null;
    // (The list's format is made only for a problem: ICU's data for it
    // costs the page's start tens of milliseconds on a phone.)
    const sayProblem = (t) => {
        const programs = () => new Intl.ListFormat(language.code, { type: "conjunction" }).format([...panes.keys()]);
        linkProblem.textContent = problem === null ? "" : t.linkProblem[problem.problem](problem.name, programs());
    };

    // The page's words in the visitor's language.
    const product = document.querySelector("h1").textContent;
    const languageSwitch = document.querySelector(".language");
    language.follow((t) => {
        document.documentElement.lang = language.code;
        document.title = t.title(product);
        document.querySelector("meta[name=description]").content = t.intro;
        document.querySelector(".intro").textContent = t.intro;
        document.querySelector(".about summary").textContent = t.more;
        document.querySelector(".about-text").textContent = t.about;
        languageSwitch.textContent = t.otherLanguage.name;
        languageSwitch.lang = t.otherLanguage.code;
        for (const pane of panes.values()) {
            pane.translate();
        }
        sayProblem(t);
    });
    languageSwitch.addEventListener("click", () => language.switch());
    const update = document.querySelector(".update");
    language.follow((t) => {
        update.querySelector("span").textContent = t.update;
        update.querySelector("button").textContent = t.loadUpdate;
    });

    // The programs, compiled once as they arrive (runner.js), each start at
    // once, so that their prompts show as soon as they can.
    for (const pane of panes.values()) {
        pane.runner.load();
    }

    // Served from a web site, the page keeps working offline after the first
    // visit, through its service worker; the single file needs none.  The
    // page asks the site for a new build each time it loads, and once a
    // new build has taken over the pages of an earlier one, they offer to
    // load it.
    const serviceWorker = document.querySelector("meta[name=service-worker]")?.content;
    if (serviceWorker !== undefined && "serviceWorker" in navigator) {
        const updated = document.querySelector(".update");
        const earlier = navigator.serviceWorker.controller !== null;
        navigator.serviceWorker.addEventListener("controllerchange", () => {
            updated.hidden = !earlier;
        });
        updated.querySelector("button").addEventListener("click", () => window.location.reload());
        navigator.serviceWorker.register(workerAddress(serviceWorker), { updateViaCache: "none" })
            .then((registration) => registration.update())
            .catch((error) => console.warn(error));
    }

    // #NAME=WORD,WORD,...: the words typed into NAME's pane as one line.
    // An address that names a part of the page is no link.
    function followLink() {
        const { hash } = window.location;
        const link = document.getElementById(hash.slice(1)) === null ? parseLink(hash, [...panes.keys()]) : null;
        problem = link?.problem === undefined ? null : link;
        sayProblem(language.words());
        if (link !== null && problem === null) {
            panes.get(link.program).typeLink(link.line);
        }
    }
    // Leaving the page, or closing it, asks first where it would lose
    // work: the browser asks in its own words.
    window.addEventListener("beforeunload", (event) => {
        if ([...panes.values()].some((pane) => pane.wouldLoseWork)) {
            event.preventDefault();
            event.returnValue = "";  // what older engines look for
        }
    });

    window.addEventListener("hashchange", followLink);
    followLink();
}

start([...document.querySelectorAll("section[data-program]")]);
