// How the working writes mathematics: as a learner writes it on paper, with
// a real minus sign, √, ², ° and ≈, and as a screen reader should say it
// ("square root of 25", not "radical 25").  A step is a list of parts,
// each a text, or a symbol { text, said } whose `said` names the words in
// texts.js's `math` that a screen reader says in its place.

export const minus = "−";

// A number that the page writes, from an integer, a BigInt, a double or
// its text: with a real minus sign, minus zero's too.
export const number = (value) => (Object.is(value, -0) ? `${minus}0` : String(value).replace(/^-/, minus));

// A number in a sum or a product: in brackets where it is negative.
export const term = (value) => (String(value).startsWith("-") ? `(${number(value)})` : number(value));

// `said` is spoken `before` what follows it, or after what comes before.
const symbol = (text, said, before) => ({ text, said, before });
export const root = symbol("√", "root", true);
export const squared = symbol("²", "squared", false);
export const approximately = symbol("≈", "approximately", true);
export const degrees = symbol("°", "degrees", false);

// What a screen reader says for `part`, a symbol, in the words `math`.
export const spoken = ({ said, before }, math) => (before ? `${math[said]} ` : ` ${math[said]}`);

// A step's parts as plain text, as Copy and the printout give them.
export const plainText = (parts) => parts.map((part) => (typeof part === "string" ? part : part.text)).join("");
