// The ticks of an axis: round values, at least two, and how they are
// written so that each can be told from the others in a few characters.

const superscripts = { "-": "⁻", 0: "⁰", 1: "¹", 2: "²", 3: "³", 4: "⁴", 5: "⁵", 6: "⁶", 7: "⁷", 8: "⁸", 9: "⁹" };

// The multiples of `step` from `low` to `high`, both ends included where a
// multiple lies on them: k is counted with a margin for the rounding of
// low / step and high / step, so that 0.7 / 0.1 = 6.999999999999999 still
// reaches 0.7.
function multiples(low, high, step) {
    const slack = 1e-9;
    return { first: Math.ceil(low / step - slack), last: Math.floor(high / step + slack) };
}

const count = (low, high, step) => {
    const { first, last } = multiples(low, high, step);
    return last - first + 1;
};

// The step of the ticks from `low` to `high`: a round step, 1, 2 or 5
// times a power of ten, the finest that gives at most `most` of them, but
// never one that gives fewer than two.
export function stepFor(low, high, most = 8) {
    const unit = 10 ** Math.floor(Math.log10((high - low) / most));
    let chosen = unit;
    for (const multiple of [1, 2, 5, 10, 20, 50, 100]) {
        const step = multiple * unit;
        if (count(low, high, step) < 2) {
            break;
        }
        chosen = step;
        if (count(low, high, step) <= most) {
            break;
        }
    }
    return chosen;
}

// The next round step finer than `step`: 5 after 10, 2 after 5, 1 after 2.
export function finerStep(step) {
    const power = 10 ** Math.floor(Math.log10(step) + 1e-9);
    const mantissa = Math.round(step / power);
    return mantissa === 1 ? power / 2 : mantissa === 5 ? 2 * power : power;
}

export const ticks = (low, high, most = 8) => ticksOf(low, high, stepFor(low, high, most));

// Whether the ticks from `low` to `high` at `step` are at least two.
export const twoOrMore = (low, high, step) => count(low, high, step) >= 2;

// The ticks from `low` to `high` at the multiples of `step`, a round step:
// each { value, text }, with `common` the part of the texts that they all
// share, shown once for the axis.  A value is written in full where that
// takes at most 6 digits; else as a multiple of one power of ten ("× 10⁹")
// where that takes at most 4; else as its offset from a round base near
// the middle ("2147483000 +"), as plotting libraries write ticks that
// differ only in their last digits.
export function ticksOf(low, high, step) {
    const stepPower = Math.floor(Math.log10(step) + 1e-9);
    const decimals = Math.max(0, -stepPower);
    const { first, last } = multiples(low, high, step);
    const values = [];
    for (let k = first; k <= last; k += 1) {
        values.push(Number((k * step).toFixed(decimals)));
    }
    const digits = (text) => text.replace(/[-.]/g, "").length;
    const full = values.map((value) => value.toFixed(decimals));
    if (full.every((text) => digits(text) <= 6)) {
        return { values: values.map((value, i) => ({ value, text: full[i] })), common: "" };
    }
    const exponent = Math.floor(Math.log10(Math.max(...values.map(Math.abs))));
    const mantissaDecimals = Math.max(0, exponent - stepPower);
    if (mantissaDecimals <= 3) {
        return {
            values: values.map((value) => ({ value, text: (value / 10 ** exponent).toFixed(mantissaDecimals) })),
            common: `× 10${[...String(exponent)].map((c) => superscripts[c]).join("")}`,
        };
    }
    const round = 10 ** Math.ceil(Math.log10(high - low));
    const base = Math.round((low + high) / 2 / round) * round;
    return {
        values: values.map((value) => ({ value, text: Number((value - base).toFixed(decimals)).toFixed(decimals) })),
        common: `${base} +`,
    };
}
