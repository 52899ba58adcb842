// What a program printed on stdout, read once for the picture, the notes
// and the download: its numbers as printed, never computed again.
//   dizidarodaz  { vertices: [{ label, x, y }] for A to H, centre: { x, y } }
//   cmodulus     { a, b, modulus }
//   trigform     { a, b, modulus, angle } (the angle in degrees, or nan)
// each with `program` and the `printed` text; null where the output holds
// no result.  `typed` is what the program read.
export function readResult(program, printed, typed) {
    if (program === "dizidarodaz") {
        const vertices = [...printed.matchAll(/([A-H]) \[([^,\]]+), ([^\]]+)\]/g)]
            .map(([, label, x, y]) => ({ label, x, y }));
        if (vertices.length !== 8) {
            return null;
        }
        // The centre, which the program does not print: the first pair
        // that it read, as the integers read (as it prints A).
        const [x, y] = (typed.match(/[+-]?\d+/g) ?? []).slice(0, 2).map((number) => String(Number(number)));
        return { program, printed, vertices, centre: { x, y } };
    }
    if (program === "cmodulus") {
        const found = printed.match(/^\|(-?\d+) \+ (-?\d+)i\| = (\S+)\.$/m);
        return found && { program, printed, a: found[1], b: found[2], modulus: found[3] };
    }
    if (program === "trigform") {
        const found = printed.match(/^(-?\d+)\+i\*(-?\d+) = (\S+)\*\(cos\((\S+?)\)\+i\*sin\(\S+?\)\)$/m);
        return found && { program, printed, a: found[1], b: found[2], modulus: found[3], angle: found[4] };
    }
    return null;
}

// The integers that the program read, as the result shows them: the
// centre and vertex A for dizidarodaz, a and b for the others.
export function numbersRead(result) {
    if (result.program === "dizidarodaz") {
        const [a] = result.vertices;
        return [result.centre.x, result.centre.y, a.x, a.y];
    }
    return [result.a, result.b];
}
