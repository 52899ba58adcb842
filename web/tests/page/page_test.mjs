#!/usr/bin/env node
// The web page in a browser engine (Chromium, the default, Firefox or
// WebKit, engines/), for one program, under Node's test runner:
//
//   node build/web/web/tests/page/page_test.mjs PROGRAM [site|file] [chromium|firefox|webkit]
//
// (WebKit's under an X server: xvfb-run -a node ...)
// Serves the site (WEB_SITE) with python3 -m http.server, or opens the
// single file (WEB_SINGLE_FILE) from file:// with every request to the
// network refused, and types each case of the program's table (cases.mjs)
// into its pane as a user does, at a phone's width and at a desktop's.
// For each case the pane's terminal must hold what the native program
// (NATIVE_PROGRAM_DIR) shows at a pseudo-terminal for the same lines
// (TERMINAL_TRANSCRIPT runs it), run after run, and end with the same exit
// status (native.mjs); the picture's labelled points must sit where the
// printed numbers put them, under one scale with the y axis up, or, after
// an error, there must be no picture; nothing may overflow the page, and
// the page must log no error nor ask another host for anything
// (checks.mjs).
//
// A second table, of results, looks at the picture at a phone's, a
// tablet's and a desktop's width, in light and dark mode, in both
// languages: round ticks, no label on another label, a point or a line,
// labels at least 12 px high, the picture in view after the run, enough
// contrast, the notes under the result, the downloaded SVG, the
// announcement, and no violation that axe-core finds (runs.mjs).  Then
// each feature on its own (features.mjs).  Saves screenshots of the panes
// in WEB_SCREENSHOTS.  Each test has a time limit.
import "./runs.mjs";
import "./features.mjs";
import "./picture-features.mjs";
import "./classroom.mjs";
import "./screen-reader.mjs";
import "./terminal-features.mjs";
