// A key press as the tests write it, "Control+KeyD" or "Enter": the keys
// held down in order, the last one pressed.
export function chord(press) {
    return press.split("+");
}
