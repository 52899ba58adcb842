// A callback in a task of its own, so that the browser may draw a frame
// and take the visitor's keys before it: a message that the page posts to
// itself, which, unlike a timer, is never held back to 4 ms however many
// follow one another.  Returns what cancels it.
export function nextTask(callback) {
    let cancelled = false;
    const channel = new MessageChannel();
    channel.port1.onmessage = () => {
        channel.port1.close();
        if (!cancelled) {
            callback();
        }
    };
    channel.port2.postMessage(null);
    return () => { cancelled = true; };
}
