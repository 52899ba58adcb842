// What a pane needs only once it has a result, which it loads after its
// first prompt (pane.js): the views of a result and its working, and the
// program's module.
export { loadProgram } from "./programs.js";
export { ResultView } from "./result-view.js";
export { WorkingView } from "./working.js";
