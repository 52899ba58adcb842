// A choice of the visitor's that the page remembers where the browser lets
// it (not in a private window, nor, in some browsers, from a file): the
// language, and whether the working is open.
export function remembered(key) {
    return {
        get() {
            try {
                return localStorage.getItem(key);
            } catch {
                return null;
            }
        },
        set(value) {
            try {
                localStorage.setItem(key, value);
            } catch {
                // Not remembered, but chosen all the same.
            }
        },
    };
}
