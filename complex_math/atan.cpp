// atan(x) rounded to nearest.  Outside 2^-27 <= |x| <= 2^53 the result is
// known in closed form.  Inside, a fast path computes atan(|x|) in
// double-double, within a proven relative error; when that approximation
// and its error bound round to the same double, that double is the
// correctly rounded result.  Otherwise, for about one argument in 2^43, an
// accurate path computes it again in 256-bit fixed point.
//
// Fast path (u = 2^-53; the bounds of double_double.hpp's operations):
//   1. y = x, or y = 1/x when x > 1 (atan x = pi/2 - atan y), within 15u^2.
//   2. c = i/64 nearest y, and t = (y - c) / (1 + y c), so that
//      atan y = atan c + atan t and |t| <= 2^-7 (1 + 2^-40).  y.hi - c is
//      exact; the denominator is within 4u^2 (2u^2 for the product, 2u^2
//      for the sum) and the quotient within 15u^2, so t is within 19u^2 of
//      the t of the computed y.  For i = 0, t = y.
//   3. atan t = t + t s p(s), s = t^2, with p the Taylor series to t^15:
//      the terms left out are below t^17/17 < 2^-115 |t|.  The correction
//      t s p is below 2^-15.5 |t|, so its own rounding errors count for
//      less than u^2, and the final sum adds 3u^2.  A relative error in t
//      moves atan t by no more than the same relative error, so atan t is
//      within (19 + 1 + 3) u^2 = 23u^2 of the atan t of the computed y.
//   4. atan y = atan c + atan t, with atan c from a table rounded to the
//      nearest double-double (within u^2).  For i >= 1, |atan t| <= atan y
//      and atan c <= 2 atan y.  A relative error in y moves atan y by at
//      most the same relative error, since y / ((1 + y^2) atan y) <= 1, so
//      y's 15u^2 count as such.  With the sum's 3u^2 the total is at most
//      (23 + 2 + 3 + 15) u^2 = 43u^2, relative to atan y.
//   5. pi/2 - atan y, for x > 1: the result is at least pi/4 >= atan y, and
//      pi/2 as a double-double and the subtraction add 4u^2: 47u^2.
// So the fast path is within 48u^2, less than 64u^2 = 2^-100, relative;
// the rounding test assumes 2^-97, more than ten times as much.
//
// Accurate path, at 32 F bits after the point (ulp = 2^(-32 F)): y = x, or
// 1/x within 1 ulp.  Halving the angle, tan(a/2) = tan a / (1 + sqrt(1 +
// tan^2 a)), until t < 2^-7 takes at most eight steps.  The first step for
// x > 1, tan(a/2) = 1 / (y + sqrt(1 + y^2)), leaves t within 4.5 ulp; each
// further step multiplies the error it is given by at most 1/2 (the slope
// of tan a -> tan(a/2) is at most 1/2) and adds less than 1.4 ulp (the
// square root and the division truncate), so t stays within 4.5 ulp.  The
// series to the first term below one ulp adds at most 2 ulp a term over at
// most 32 F / 14 + 1 terms, and undoing the halvings multiplies the error
// by 2^8: within E = 2^8 (5 + 2 (32 F / 14 + 1)) ulp, 43 * 2^8 < 2^14 ulp
// at 256 bits.  Like the fast path, it tests its own rounding: where the
// value less E and the value plus E round to the same double, that double
// is the correctly rounded result.  Where they do not, atan x lies within
// 2 E ulp of a midpoint between two doubles, and the path goes on with
// four times the bits (Ziv's strategy, which ends because atan x, being
// transcendental for x != 0, is never a midpoint): 256, 1024, then 4096
// bits, which decides unless atan x lies within 2^-4060 of an ulp of a
// midpoint; there, the last level's nearest double is the result.

#include "atan.hpp"

#include "double_double.hpp"
#include "fixed_point.hpp"
#include "float_evaluation.hpp"

#include <array>
#include <bit>
#include <cstdint>

namespace complex_math {
namespace {

using double_double::add;
using double_double::DoubleDouble;
using double_double::multiply;
using double_double::negate;

// pi/2 rounded to the nearest double-double.
constexpr DoubleDouble half_pi{0x1.921fb54442d18p+0, 0x1.1a62633145c07p-54};

// atan(i/64) for i = 0 to 64, each rounded to the nearest double-double: hi
// is the double nearest atan(i/64), lo the double nearest the rest.
constexpr std::array<DoubleDouble, 65> atan_of_64ths{{
    {0x0p+0, 0x0p+0},                                // 0/64
    {0x1.fff555bbb729bp-7, -0x1.220c39d4dff5p-61},   // 1/64
    {0x1.ffd55bba97625p-6, -0x1.5ec431444912cp-60},  // 2/64
    {0x1.7fb818430da2ap-5, -0x1.86ef8f794f105p-63},  // 3/64
    {0x1.ff55bb72cfdeap-5, -0x1.c934d86d23f1dp-60},  // 4/64
    {0x1.3f59f0e7c559dp-4, 0x1.ac4ce285df847p-58},   // 5/64
    {0x1.7ee182602f10fp-4, -0x1.cfb654c0c3d98p-58},  // 6/64
    {0x1.be39ebe6f07c3p-4, 0x1.f7b8f29a05987p-58},   // 7/64
    {0x1.fd5ba9aac2f6ep-4, -0x1.cd37686760c17p-59},  // 8/64
    {0x1.1e1fafb043727p-3, -0x1.b485914dacf8cp-59},  // 9/64
    {0x1.3d6eee8c6626cp-3, 0x1.61a3b0ce9281bp-57},   // 10/64
    {0x1.5c9811e3ec26ap-3, -0x1.054ab2c010f3dp-58},  // 11/64
    {0x1.7b97b4bce5b02p-3, 0x1.347b0b4f881cap-58},   // 12/64
    {0x1.9a6a8e96c8626p-3, 0x1.cf601e7b4348ep-59},   // 13/64
    {0x1.b90d7529260a2p-3, 0x1.17b10d2e0e5abp-61},   // 14/64
    {0x1.d77d5df205736p-3, 0x1.c648d1534597ep-57},   // 15/64
    {0x1.f5b75f92c80ddp-3, 0x1.8ab6e3cf7afbdp-57},   // 16/64
    {0x1.09dc597d86362p-2, 0x1.62e47390cb865p-56},   // 17/64
    {0x1.18bf5a30bf178p-2, 0x1.30ca4748b1bf9p-57},   // 18/64
    {0x1.278372057ef46p-2, -0x1.077cdd36dfc81p-56},  // 19/64
    {0x1.362773707ebccp-2, -0x1.963a544b672d8p-57},  // 20/64
    {0x1.44aa436c2af0ap-2, -0x1.5d5e43c55b3bap-56},  // 21/64
    {0x1.530ad9951cd4ap-2, -0x1.2566480884082p-57},  // 22/64
    {0x1.614840309cfe2p-2, -0x1.a725715711fp-56},    // 23/64
    {0x1.6f61941e4def1p-2, -0x1.c63aae6f6e918p-56},  // 24/64
    {0x1.7d5604b63b3f7p-2, 0x1.69c885c2b249ap-56},   // 25/64
    {0x1.8b24d394a1b25p-2, 0x1.b6d0ba3748fa8p-56},   // 26/64
    {0x1.98cd5454d6b18p-2, 0x1.9e6c988fd0a77p-56},   // 27/64
    {0x1.a64eec3cc23fdp-2, -0x1.24dec1b50b7ffp-56},  // 28/64
    {0x1.b3a911da65c6cp-2, 0x1.ae187b1ca504p-56},    // 29/64
    {0x1.c0db4c94ec9fp-2, -0x1.cc1ce70934c34p-56},   // 30/64
    {0x1.cde53432c1351p-2, -0x1.a2cfa4418f1adp-56},  // 31/64
    {0x1.dac670561bb4fp-2, 0x1.a2b7f222f65e2p-56},   // 32/64
    {0x1.e77eb7f175a34p-2, 0x1.0e53dc1bf3435p-56},   // 33/64
    {0x1.f40dd0b541418p-2, -0x1.a3992dc382a23p-57},  // 34/64
    {0x1.0039c73c1a40cp-1, -0x1.b32c949c9d593p-55},  // 35/64
    {0x1.0657e94db30dp-1, -0x1.d5b495f6349e6p-56},   // 36/64
    {0x1.0c6145b5b43dap-1, 0x1.974fa13b5404fp-58},   // 37/64
    {0x1.1255d9bfbd2a9p-1, -0x1.2bdaee1c0ee35p-58},  // 38/64
    {0x1.1835a88be7c13p-1, 0x1.c621cec00c301p-55},   // 39/64
    {0x1.1e00babdefeb4p-1, -0x1.928df287a668fp-58},  // 40/64
    {0x1.23b71e2cc9e6ap-1, 0x1.c421c9f38224ep-57},   // 41/64
    {0x1.2958e59308e31p-1, -0x1.09e73b0c6c087p-56},  // 42/64
    {0x1.2ee628406cbcap-1, 0x1.c5d5e9ff0cf8dp-55},   // 43/64
    {0x1.345f01cce37bbp-1, 0x1.1021137c71102p-55},   // 44/64
    {0x1.39c391cd4171ap-1, -0x1.2304331d8bf46p-55},  // 45/64
    {0x1.3f13fb89e96f4p-1, 0x1.ecf8b492644fp-56},    // 46/64
    {0x1.445065b795b56p-1, -0x1.f76d0163f79c8p-56},  // 47/64
    {0x1.4978fa3269ee1p-1, 0x1.2419a87f2a458p-56},   // 48/64
    {0x1.4e8de5bb6ec04p-1, 0x1.4a33dbeb3796cp-55},   // 49/64
    {0x1.538f57b89061fp-1, -0x1.1bb74abda520cp-55},  // 50/64
    {0x1.587d81f732fbbp-1, -0x1.5e5c9d8c5a95p-56},   // 51/64
    {0x1.5d58987169b18p-1, 0x1.0028e4bc5e7cap-57},   // 52/64
    {0x1.6220d115d7b8ep-1, -0x1.2b785350ee8c1p-57},  // 53/64
    {0x1.66d663923e087p-1, -0x1.6ea6febe8bbbap-56},  // 54/64
    {0x1.6b798920b3d99p-1, -0x1.a80386188c50ep-55},  // 55/64
    {0x1.700a7c5784634p-1, -0x1.8c34d25aadef6p-56},  // 56/64
    {0x1.748978fba8e0fp-1, 0x1.7b2a6165884a1p-59},   // 57/64
    {0x1.78f6bbd5d315ep-1, 0x1.406a08980374p-55},    // 58/64
    {0x1.7d528289fa093p-1, 0x1.560821e2f3aa9p-55},   // 59/64
    {0x1.819d0b7158a4dp-1, -0x1.bf76229d3b917p-56},  // 60/64
    {0x1.85d69576cc2c5p-1, 0x1.6b66e7fc8b8c3p-57},   // 61/64
    {0x1.89ff5ff57f1f8p-1, -0x1.55b9a5e177a1bp-55},  // 62/64
    {0x1.8e17aa99cc05ep-1, -0x1.ec182ab042f61p-56},  // 63/64
    {0x1.921fb54442d18p-1, 0x1.1a62633145c07p-55},   // 64/64
}};

constexpr DoubleDouble one_third = double_double::reciprocal(3);
constexpr DoubleDouble one_fifth = double_double::reciprocal(5);
constexpr DoubleDouble one_seventh = double_double::reciprocal(7);

// atan t for |t| <= 2^-7 (1 + 2^-40): t + t s p(s), s = t^2, with
// p(s) = -1/3 + s/5 - s^2/7 + s^3/9 - s^4/11 + s^5/13 - s^6/15.  From t^9
// on, the terms are below 2^-59 of the result, and a double carries them.
DoubleDouble atan_small(DoubleDouble t)
{
    const DoubleDouble s = multiply(t, t);
    const double tail = (((-1.0 / 15) * s.hi + 1.0 / 13) * s.hi - 1.0 / 11) * s.hi + 1.0 / 9;
    DoubleDouble p = add(negate(one_seventh), s.hi * tail);
    p = add(one_fifth, multiply(s, p));
    p = add(negate(one_third), multiply(s, p));
    return add(t, multiply(multiply(t, s), p));
}

// The accurate path's steps, in fixed point.
namespace fp = fixed_point;

// tan(a/2) from tan a.
fp::Fixed half_angle(const fp::Fixed& tangent)
{
    const std::size_t f = fp::fraction_limbs(tangent);
    return tangent / (fp::one(f) + fp::square_root(fp::one(f) + tangent * tangent));
}

// atan t by its Taylor series, for 0 <= t < 2^-7: the terms alternate, so
// the positive and the negative ones are summed apart.
fp::Fixed atan_series(const fp::Fixed& t)
{
    const fp::Fixed square = t * t;
    fp::Fixed power = t;
    fp::Fixed positive = t;
    fp::Fixed negative = fp::zero(fp::fraction_limbs(t));
    for (std::uint32_t n = 1; !power.is_zero(); ++n) {
        power = power * square;
        (n % 2 == 1 ? negative : positive) += power / (2 * n + 1);
    }
    return positive - negative;
}

// atan x with `f` limbs after the point, within error_ulps(f) ulps, for
// 2^-27 <= x <= 2^53.
fp::Fixed atan_fixed(double x, std::size_t f)
{
    fp::Fixed t;
    int halvings = 0;
    if (x <= 1) {
        t = fp::from_double(f, x);
    } else {
        // tan(atan(x)/2) = 1 / (y + sqrt(1 + y^2)), y = 1/x
        const fp::Fixed y = fp::one(f) / fp::from_double(f, x);
        t = fp::one(f) / (y + fp::square_root(fp::one(f) + y * y));
        halvings = 1;
    }
    fp::Fixed limit = fp::zero(f);
    limit.set_bit(fp::fraction_bits(limit) - 7);
    for (; !(t < limit); ++halvings) {
        t = half_angle(t);
    }
    fp::Fixed angle = atan_series(t);
    for (int k = 0; k < halvings; ++k) {
        angle += angle;
    }
    return angle;
}

// The bound E of the error analysis above, in ulps, for `f` limbs.
constexpr std::uint32_t error_ulps(std::size_t f)
{
    return static_cast<std::uint32_t>(256 * (5 + 2 * (32 * f / 14 + 1)));
}

}  // namespace

namespace atan_paths {

DoubleDouble fast(double x)
{
    const bool inverted = x > 1;
    const DoubleDouble y = inverted ? double_double::divide({1, 0}, {x, 0}) : DoubleDouble{x, 0};

    const double scaled = y.hi * 64;  // exact, and at most 64
    int i = static_cast<int>(scaled);
    if (scaled - i >= 0.5) {
        ++i;
    }
    DoubleDouble t = y;
    if (i != 0) {
        const double c = i / 64.0;
        const DoubleDouble numerator = double_double::two_sum(y.hi - c, y.lo);
        const DoubleDouble denominator = add(multiply(y, c), 1.0);
        t = double_double::divide(numerator, denominator);
    }
    const DoubleDouble atan_y = add(atan_of_64ths[static_cast<std::size_t>(i)], atan_small(t));
    return inverted ? add(half_pi, negate(atan_y)) : atan_y;
}

double accurate(double x, int bits)
{
    // The limbs after the point, from those of `bits`, four times as many
    // each time that the rounding test cannot decide.
    for (std::size_t f = static_cast<std::size_t>(bits) / 32;; f *= 4) {
        const fp::Fixed angle = atan_fixed(x, f);
        const fp::Fixed error = fp::ulps(f, error_ulps(f));
        const double low = fp::to_nearest_double(angle - error);
        if (low == fp::to_nearest_double(angle + error)) {
            return low;
        }
        if (f == fp::most_fraction_limbs) {
            return fp::to_nearest_double(angle);
        }
    }
}

}  // namespace atan_paths

double atan(double x)
{
    // A NaN, told by its bits (all of the exponent's, and some of the
    // fraction's), which no assumption of finite maths can fold away.
    constexpr std::uint64_t infinity_bits = 0x7ff0000000000000;
    if ((std::bit_cast<std::uint64_t>(x) & ~(std::uint64_t{1} << 63)) > infinity_bits) {
        return x + x;  // a quiet NaN
    }
    const double magnitude = x < 0 ? -x : x;
    if (magnitude < 0x1p-27) {
        // atan x = x - x^3/3 + ..., and x^3/3 is below half an ulp of x:
        // x itself, -0, +0 and subnormals included.
        return x;
    }
    double result = half_pi.hi;
    if (magnitude <= 0x1p53) {
        const DoubleDouble r = atan_paths::fast(magnitude);
        const double error = atan_paths::fast_error_bound * r.hi;
        const double low = r.hi + (r.lo - error);
        const double high = r.hi + (r.lo + error);
        result = low == high ? low : atan_paths::accurate(magnitude);
    }
    // Beyond 2^53, atan x = pi/2 - 1/x + ..., and pi/2 - 1/x lies within
    // half an ulp of the double nearest pi/2; so does atan(infinity).
    return x < 0 ? -result : result;
}

}  // namespace complex_math
