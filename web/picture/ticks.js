// The ticks of an axis: round values, and how they are written.

const superscripts = { "-": "⁻", 0: "⁰", 1: "¹", 2: "²", 3: "³", 4: "⁴", 5: "⁵", 6: "⁶", 7: "⁷", 8: "⁸", 9: "⁹" };

// The multiples of `step` from `low` to `high`, both ends included where a
// multiple lies on them: k is counted with a margin for the rounding of
// low / step and high / step, so that 0.7 / 0.1 = 6.999999999999999 still
// reaches 0.7.
function multiples(low, high, step) {
    const slack = 1e-9;
    return { first: Math.ceil(low / step - slack), last: Math.floor(high / step + slack) };
}

// The ticks of an axis from `low` to `high`: multiples of a round step, 1,
// 2 or 5 times a power of ten, the finest that gives at most `most` of
// them.  Each is { value, text }: the value written in full, or, where that
// would take more than 6 digits, as a multiple of one power of ten for the
// whole axis, which `power` then names ("× 10⁹").
export function ticks(low, high, most = 8) {
    const unit = 10 ** Math.floor(Math.log10((high - low) / most));
    let step = unit;
    for (const multiple of [1, 2, 5, 10, 20, 50, 100]) {
        step = multiple * unit;
        const { first, last } = multiples(low, high, step);
        if (last - first + 1 <= most) {
            break;
        }
    }
    return ticksOf(low, high, step);
}

// The ticks from `low` to `high` at the multiples of `step`, a round step.
export function ticksOf(low, high, step) {
    const stepPower = Math.floor(Math.log10(step) + 1e-9);
    const decimals = Math.max(0, -stepPower);
    const { first, last } = multiples(low, high, step);
    const values = [];
    for (let k = first; k <= last; k += 1) {
        values.push(Number((k * step).toFixed(decimals)));
    }
    const full = values.map((value) => value.toFixed(decimals));
    if (full.every((text) => text.replace(/[-.]/g, "").length <= 6)) {
        return { values: values.map((value, i) => ({ value, text: full[i] })), power: "" };
    }
    const exponent = Math.floor(Math.log10(Math.max(...values.map(Math.abs))));
    const mantissaDecimals = Math.max(0, exponent - stepPower);
    return {
        values: values.map((value) => ({ value, text: (value / 10 ** exponent).toFixed(mantissaDecimals) })),
        power: `× 10${[...String(exponent)].map((c) => superscripts[c]).join("")}`,
    };
}
