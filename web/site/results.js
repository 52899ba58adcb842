// What a program printed on stdout, read once for the picture and for the
// notes under it: its numbers as printed, never computed again.
//   dizidarodaz  { vertices: [{ label, x, y }] for A to H, centre: { x, y } }
//   cmodulus     { a, b, modulus }
//   trigform     { a, b, modulus, angle } (the angle in degrees, or nan)
// each with `program`, the `printed` text and what was `typed`; null where
// the output holds no result.
export function readResult(program, printed, typed) {
    if (program === "dizidarodaz") {
        const vertices = [...printed.matchAll(/([A-H]) \[([^,\]]+), ([^\]]+)\]/g)]
            .map(([, label, x, y]) => ({ label, x, y }));
        if (vertices.length !== 8) {
            return null;
        }
        // The centre: the first pair that the user typed, which the
        // program read.
        const [x, y] = typed.match(/[+-]?\d+/g).slice(0, 2);
        return { program, printed, typed, vertices, centre: { x, y } };
    }
    if (program === "cmodulus") {
        const found = printed.match(/^\|(-?\d+) \+ (-?\d+)i\| = (\S+)\.$/m);
        return found && { program, printed, typed, a: found[1], b: found[2], modulus: found[3] };
    }
    if (program === "trigform") {
        const found = printed.match(/^(-?\d+)\+i\*(-?\d+) = (\S+)\*\(cos\((\S+?)\)\+i\*sin\(\S+?\)\)$/m);
        return found && { program, printed, typed, a: found[1], b: found[2], modulus: found[3], angle: found[4] };
    }
    return null;
}
