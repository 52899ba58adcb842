// A font as the page measures it (picture/text.js): 12 px, with Chromium's
// advance for DejaVu Sans Mono.
export const font = { size: 12, advance: 0.6025, ascent: 0.928, descent: 0.236 };
