// poll_oneoff as wasi-libc's ioctl(FIONREAD) asks it, for the page and for
// the Node.js launcher: an event for each subscription at once, and for a
// descriptor's the count of bytes that `waiting(fd)` says it holds.
import { errno, eventtype } from "./preview1.js";

// The layouts of WASI's subscription (48 bytes: userdata, then the tag at
// 8 and the descriptor at 16) and event (32 bytes: userdata, the type at
// 10, the byte count at 16).
export function pollOneoff(memory, waiting, subscriptions, events, count, eventCount) {
    const view = new DataView(memory.buffer);
    for (let i = 0; i < count; i += 1) {
        const subscription = subscriptions + 48 * i;
        const event = events + 32 * i;
        const type = view.getUint8(subscription + 8);
        new Uint8Array(memory.buffer, event, 32).fill(0);
        view.setBigUint64(event, view.getBigUint64(subscription, true), true);
        view.setUint8(event + 10, type);
        if (type === eventtype.fdRead) {
            view.setBigUint64(event + 16, BigInt(waiting(view.getUint32(subscription + 16, true))), true);
        }
    }
    view.setUint32(eventCount, count, true);
    return errno.success;
}
