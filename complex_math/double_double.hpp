// Double-double arithmetic: a number held as the unevaluated sum hi + lo of
// two doubles, about 106 bits.  Everything is built from IEEE 754 double's
// correctly rounded +, -, * and /: the exact products come from Veltkamp's
// splitting and Dekker's product.  A fused multiply-add would give them in
// one step, but fma() is a library call where the target has no such
// instruction (32-bit x86, 32-bit ARM, WebAssembly), and Dekker's product
// is exact on every target.
//
// The error-free transformations (two_sum, fast_two_sum, split and
// two_product) are exact only when each product and sum in them is
// rounded to double as written.  A compiler that contracts a product and a
// later addition into a fused multiply-add (GCC's default for C++, on any
// target that has the instruction; clang with -ffp-contract=fast) would
// use the unrounded product there, and the transformations would lose
// their low parts.  So every value whose rounding they rely on passes
// through rounded() (float_evaluation.hpp), which no compiler can see
// through, and they are exact whatever the flags.  Elsewhere a contraction only replaces two
// roundings with one, whose error is no larger than the sum of the two that the bounds below count.
//
// The algorithms and their bounds are those of Joldes, Muller and Popescu,
// "Tight and rigorous error bounds for basic building blocks of double-word
// arithmetic" (ACM TOMS 44, 2017).  With u = 2^-53, each operation's result
// lies within the stated multiple of u^2 of the exact result on its
// operands, relative, as long as nothing overflows and no product of two
// operands falls below 2^-969 (where Dekker's error term would underflow).
#pragma once

#include "float_evaluation.hpp"

namespace complex_math::double_double {

struct DoubleDouble {
    double hi;
    double lo;
};

// s + e = a + b exactly (Knuth's TwoSum).  Each operand is used twice and
// must be the same double both times.
constexpr DoubleDouble two_sum(double a_in, double b_in)
{
    const double a = rounded(a_in);
    const double b = rounded(b_in);
    const double s = a + b;
    const double b_part = s - a;
    const double a_part = s - b_part;
    return {s, (a - a_part) + (b - b_part)};
}

// s + e = a + b exactly, when |a| >= |b| or a is 0 (Dekker's FastTwoSum).
constexpr DoubleDouble fast_two_sum(double a_in, double b_in)
{
    const double a = rounded(a_in);
    const double b = rounded(b_in);
    const double s = a + b;
    return {s, b - (s - a)};
}

// a = hi + lo exactly, each with at most 26 significant bits (Veltkamp).
constexpr DoubleDouble split(double a)
{
    constexpr double factor = 0x1p27 + 1;
    const double scaled = rounded(factor * a);
    const double hi = scaled - (scaled - a);
    return {hi, a - hi};
}

// p + e = a * b exactly (Dekker's TwoProduct): the four partial products of
// the split halves are exact, fused or not, and e is their sum less the
// rounded product p.
constexpr DoubleDouble two_product(double a, double b)
{
    const double p = rounded(a * b);
    const auto [a_hi, a_lo] = split(a);
    const auto [b_hi, b_lo] = split(b);
    return {p, ((a_hi * b_hi - p) + a_hi * b_lo + a_lo * b_hi) + a_lo * b_lo};
}

// x + y within 3u^2 (AccurateDWPlusDW), whatever the signs.
constexpr DoubleDouble add(DoubleDouble x, DoubleDouble y)
{
    const DoubleDouble s = two_sum(x.hi, y.hi);
    const DoubleDouble t = two_sum(x.lo, y.lo);
    const DoubleDouble v = fast_two_sum(s.hi, s.lo + t.hi);
    return fast_two_sum(v.hi, t.lo + v.lo);
}

// x + y within 2u^2 (DWPlusFP).
constexpr DoubleDouble add(DoubleDouble x, double y)
{
    const DoubleDouble s = two_sum(x.hi, y);
    return fast_two_sum(s.hi, x.lo + s.lo);
}

constexpr DoubleDouble negate(DoubleDouble x)
{
    return {-x.hi, -x.lo};
}

// x * y within 2u^2 (DWTimesFP1).
constexpr DoubleDouble multiply(DoubleDouble x, double y)
{
    const DoubleDouble c = two_product(x.hi, y);
    const DoubleDouble t = fast_two_sum(c.hi, x.lo * y);
    return fast_two_sum(t.hi, t.lo + c.lo);
}

// x * y within 7u^2 (DWTimesDW1).
constexpr DoubleDouble multiply(DoubleDouble x, DoubleDouble y)
{
    const DoubleDouble c = two_product(x.hi, y.hi);
    const double cross = x.hi * y.lo + x.lo * y.hi;
    return fast_two_sum(c.hi, c.lo + cross);
}

// x / y within 15u^2 + 56u^3 (DWDivDW2).
constexpr DoubleDouble divide(DoubleDouble x, DoubleDouble y)
{
    const double quotient = x.hi / y.hi;
    const DoubleDouble r = multiply(y, quotient);
    const double remainder = (x.hi - r.hi) + (x.lo - r.lo);
    return fast_two_sum(quotient, remainder / y.hi);
}

// 1 / n within u^2: the double nearest 1 / n and the rounded remainder.
constexpr DoubleDouble reciprocal(double n)
{
    const double hi = 1 / n;
    const DoubleDouble product = two_product(hi, n);
    return {hi, ((1 - product.hi) - product.lo) / n};
}

}  // namespace complex_math::double_double
