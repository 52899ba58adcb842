// The colours of the page and of its pictures, for light and dark mode and
// for paper, in one table: the build writes them into the style sheet as
// custom properties (--text and so on), and a downloaded picture takes
// paper's.  The grid stands out from the background by 1.5:1 or
// more, enough for a projector, and the axes and every drawn line by 3:1.
// The terminal is light on black in both modes, as terminals are; on
// paper, printed or downloaded, everything is dark on white.
export const palettes = {
    light: {
        text: "#1b1b1b",
        page: "#fafafa",
        background: "#fff",
        border: "#767676",
        muted: "#555",
        axis: "#6b6b6b",
        grid: "#cccccc",
        blue: "#1a5fb4",
        red: "#b3261e",
        green: "#137333",
        gray: "#5f6368",
        link: "#0b57d0",
        terminal: "#000",
        "terminal-text": "#e8e8e8",
        focus: "#1a73e8",
    },
    dark: {
        text: "#e8eaed",
        page: "#202124",
        background: "#292a2d",
        border: "#9aa0a6",
        muted: "#bdc1c6",
        axis: "#9aa0a6",
        grid: "#4a4d51",
        blue: "#8ab4f8",
        red: "#f28b82",
        green: "#81c995",
        gray: "#bdc1c6",
        link: "#8ab4f8",
        terminal: "#000",
        "terminal-text": "#e8e8e8",
        focus: "#1a73e8",
    },
};
palettes.paper = { ...palettes.light, page: "#fff", background: "#fff", terminal: "#fff", "terminal-text": "#000" };
