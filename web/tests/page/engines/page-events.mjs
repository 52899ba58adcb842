// What the page does that Chromium's and Firefox's drivers report through
// its console, run in each page before its own scripts: what its content
// security policy refuses is a console error, which a test fails on.
export function reportPolicyViolations() {
    addEventListener("securitypolicyviolation", (event) => {
        console.error(`the policy refuses ${event.blockedURI} (${event.violatedDirective})`);
    });
}
