// The address of the page's service worker, as a register() that Trusted
// Types guard takes it where the engine has them: the page's one policy
// lets through the worker that the page names, and nothing else.
let policy;

export function workerAddress(address) {
    policy ??= window.trustedTypes?.createPolicy("page", {
        createScriptURL(url) {
            if (url !== address) {
                throw new TypeError(`${url} is not the page's service worker`);
            }
            return url;
        },
    }) ?? null;
    return policy === null ? address : policy.createScriptURL(address);
}
