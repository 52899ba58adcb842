// On a narrow screen the picture is under the terminal: after a result it
// scrolls into view, as little as it takes, while the terminal's last
// lines stay in sight; and again while the terminal or the picture still
// grows (Firefox may lay out the terminal's last line a moment later),
// until the visitor does anything.

// Follows `picture` into view beside `terminal`, until the visitor does
// anything or the controller that it returns is aborted.
export function followIntoView(picture, terminal) {
    const following = new AbortController();
    const follow = new ResizeObserver(() => scrollTo(picture, terminal));
    follow.observe(terminal);
    follow.observe(picture);
    following.signal.addEventListener("abort", () => follow.disconnect());
    for (const type of ["keydown", "pointerdown", "wheel", "touchstart"]) {
        window.addEventListener(type, () => following.abort(), { capture: true, signal: following.signal });
    }
    scrollTo(picture, terminal);
    return following;
}

function scrollTo(picture, terminal) {
    const bottom = picture.getBoundingClientRect().bottom;
    const lines = 2 * parseFloat(getComputedStyle(terminal).lineHeight);
    const needed = bottom - window.innerHeight;
    // To a whole pixel, rounded up, as engines scroll (WebKit cuts a
    // fraction off, Firefox rounds to the nearest): a fraction short
    // would leave the picture's edge below the screen.
    if (needed > 0) {
        const room = Math.max(0, terminal.getBoundingClientRect().bottom - lines);
        window.scrollTo({ top: Math.min(Math.ceil(window.scrollY + needed), Math.floor(window.scrollY + room)) });
    }
}
