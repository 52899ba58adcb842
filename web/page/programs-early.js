// Run by the site's page as its head is read: the programs' module
// compiled as it arrives, for runner.js, where the browser can.
window.compiledPrograms = window.WebAssembly?.compileStreaming?.(fetch(document.querySelector("meta[name=programs]").content))
    .catch(() => null);
