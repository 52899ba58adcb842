// What a program printed on stdout, read once, by its module
// (programs/NAME.js), for the picture, the notes and the download: its
// numbers as printed, never computed again.

// A number as the program printed it: its text, as it stands, and its
// value, read once.
export const printedNumber = (text) => ({ text, value: Number(text) });

// Whether a printed number is none: "nan" (or "-nan", as some C libraries
// print one).
export const isNan = (number) => Number.isNaN(number.value);

// The integers in what a program read, as it reads them (a sign and
// digits), written as it prints them with %d: 0003 as 3, -0 as 0.
export const integersRead = (typed) => (typed.match(/[+-]?\d+/g) ?? []).map((integer) => String(Number(integer)));

// The result of `program` (its module, programs.js) in what it `printed`
// after reading `typed`, with the program's name; null where the output
// holds no result.  Each program's result holds its numbers as printed
// and `read`, the integers that it read as it shows them.
export function readResult(program, printed, typed) {
    const result = program.read(printed, typed);
    return result === null ? null : { program: program.name, ...result };
}
