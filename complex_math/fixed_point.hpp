// Fixed-point numbers with 32 F bits after the point, for the rare results
// that need more than double-double: a non-negative value n / 2^(32 F),
// with n an unsigned integer of F + 2 limbs of 32 bits, F after the point
// and two before it.  F is chosen as the number is made, up to
// most_fraction_limbs, and one code serves every F.  Integer arithmetic
// only, so each operation is exact or truncates by less than one unit in
// the last place (2^(-32 F), "ulp" below), and every target computes the
// same bits.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

namespace complex_math::fixed_point {

inline constexpr std::size_t most_fraction_limbs = 128;

// An unsigned integer of `size` 32-bit limbs, least significant first, in
// room for the largest numbers' limbs and one more, which remainders take.
struct Natural {
    std::array<std::uint32_t, most_fraction_limbs + 3> limbs{};
    std::size_t size = 0;

    [[nodiscard]] bool bit(int i) const
    {
        return ((limbs[static_cast<std::size_t>(i / 32)] >> (i % 32)) & 1U) != 0;
    }
    void set_bit(int i) { limbs[static_cast<std::size_t>(i / 32)] |= 1U << (i % 32); }

    [[nodiscard]] int bit_length() const
    {
        for (std::size_t k = size; k-- > 0;) {
            if (limbs[k] != 0) {
                return static_cast<int>(32 * k + std::bit_width(limbs[k]));
            }
        }
        return 0;
    }

    [[nodiscard]] bool is_zero() const { return bit_length() == 0; }

    // Of the same size.
    friend bool operator<(const Natural& a, const Natural& b)
    {
        for (std::size_t k = a.size; k-- > 0;) {
            if (a.limbs[k] != b.limbs[k]) {
                return a.limbs[k] < b.limbs[k];
            }
        }
        return false;
    }

    // *this + b, of the same size; the sum must fit.
    Natural& operator+=(const Natural& b)
    {
        std::uint64_t carry = 0;
        for (std::size_t k = 0; k < size; ++k) {
            carry += std::uint64_t{limbs[k]} + b.limbs[k];
            limbs[k] = static_cast<std::uint32_t>(carry);
            carry >>= 32;
        }
        return *this;
    }

    // *this - b, of the same size; b must not be larger.
    Natural& operator-=(const Natural& b)
    {
        std::uint32_t borrow = 0;
        for (std::size_t k = 0; k < size; ++k) {
            const std::uint64_t taken = std::uint64_t{b.limbs[k]} + borrow;
            borrow = limbs[k] < taken ? 1 : 0;
            limbs[k] = static_cast<std::uint32_t>(limbs[k] - taken);
        }
        return *this;
    }

    // *this * 2 + (in ? 1 : 0); the top bit must be clear.
    void shift_in(bool in)
    {
        std::uint32_t carry = in ? 1 : 0;
        for (std::size_t k = 0; k < size; ++k) {
            const std::uint32_t out = limbs[k] >> 31;
            limbs[k] = (limbs[k] << 1) | carry;
            carry = out;
        }
    }

    // The same number in one limb more.
    [[nodiscard]] Natural widened() const
    {
        Natural wide = *this;
        ++wide.size;
        return wide;
    }
};

// A fixed-point number: a Natural of F + 2 limbs.
using Fixed = Natural;

[[nodiscard]] inline std::size_t fraction_limbs(const Fixed& n)
{
    return n.size - 2;
}

[[nodiscard]] inline int fraction_bits(const Fixed& n)
{
    return static_cast<int>(32 * fraction_limbs(n));
}

// Zero with `fraction` limbs after the point.
[[nodiscard]] inline Fixed zero(std::size_t fraction)
{
    Fixed n;
    n.size = fraction + 2;
    return n;
}

[[nodiscard]] inline Fixed one(std::size_t fraction)
{
    Fixed n = zero(fraction);
    n.set_bit(fraction_bits(n));
    return n;
}

// The number of `units` ulps.
[[nodiscard]] inline Fixed ulps(std::size_t fraction, std::uint32_t units)
{
    Fixed n = zero(fraction);
    n.limbs[0] = units;
    return n;
}

// x exactly; x must be a double at least 2^(52 - 32 F) and below 2^64.
[[nodiscard]] inline Fixed from_double(std::size_t fraction, double x)
{
    const auto bits = std::bit_cast<std::uint64_t>(x);
    const auto significand = (bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52);
    Fixed n = zero(fraction);
    // x = significand * 2^(biased exponent - 1075)
    const int offset = static_cast<int>(bits >> 52) - 1075 + fraction_bits(n);
    for (int i = 0; i < 53; ++i) {
        if (((significand >> i) & 1U) != 0) {
            n.set_bit(offset + i);
        }
    }
    return n;
}

// The double nearest n / 2^(32 F) (ties to even), for a value of at least
// 2^-1022, so that the result is a normal number.
[[nodiscard]] inline double to_nearest_double(const Fixed& n)
{
    const int top = n.bit_length() - 1;
    std::uint64_t significand = 0;
    for (int i = top; i > top - 53; --i) {
        significand = (significand << 1) | (n.bit(i) ? 1U : 0U);
    }
    const int round = top - 53;
    bool below_half = !n.bit(round);
    bool exactly_half = !below_half;
    for (int i = round - 1; i >= 0 && exactly_half; --i) {
        exactly_half = !n.bit(i);
    }
    if (!below_half && (!exactly_half || (significand & 1U) != 0)) {
        ++significand;  // 2^53 at most, still exact as a double
    }
    // 2^(top - 52 - 32 F), built from its biased exponent.
    const auto scale =
        std::bit_cast<double>(static_cast<std::uint64_t>(top - 52 - fraction_bits(n) + 1023) << 52);
    return static_cast<double>(significand) * scale;
}

// a * b, of the same size, truncated; the product must be below 2^64.
[[nodiscard]] inline Fixed operator*(const Fixed& a, const Fixed& b)
{
    std::array<std::uint32_t, 2 * (most_fraction_limbs + 2)> product{};
    for (std::size_t i = 0; i < a.size; ++i) {
        std::uint64_t carry = 0;
        for (std::size_t j = 0; j < b.size; ++j) {
            carry += std::uint64_t{a.limbs[i]} * b.limbs[j] + product[i + j];
            product[i + j] = static_cast<std::uint32_t>(carry);
            carry >>= 32;
        }
        product[i + b.size] = static_cast<std::uint32_t>(carry);
    }
    Fixed n = zero(fraction_limbs(a));
    for (std::size_t k = 0; k < n.size; ++k) {
        n.limbs[k] = product[k + fraction_limbs(a)];
    }
    return n;
}

[[nodiscard]] inline Fixed operator+(Fixed a, const Fixed& b)
{
    return a += b;
}

[[nodiscard]] inline Fixed operator-(Fixed a, const Fixed& b)
{
    return a -= b;
}

// a / b, of the same size, truncated, by restoring binary long division of
// a * 2^(32 F) by b, for a < b: each step doubles the remainder, which stays
// below 2b, in a limb more.
[[nodiscard]] inline Fixed operator/(const Fixed& a, const Fixed& b)
{
    Natural remainder = a.widened();
    const Natural divisor = b.widened();
    Fixed quotient = zero(fraction_limbs(a));
    for (int i = fraction_bits(a) - 1; i >= 0; --i) {
        remainder.shift_in(false);
        if (!(remainder < divisor)) {
            remainder -= divisor;
            quotient.set_bit(i);
        }
    }
    return quotient;
}

// a / d, truncated, for a small divisor d.
[[nodiscard]] inline Fixed operator/(Fixed a, std::uint32_t d)
{
    std::uint64_t remainder = 0;
    for (std::size_t k = a.size; k-- > 0;) {
        remainder = (remainder << 32) | a.limbs[k];
        a.limbs[k] = static_cast<std::uint32_t>(remainder / d);
        remainder %= d;
    }
    return a;
}

// The square root of a, truncated, for a below 2^32: the integer square
// root of a * 2^(32 F), one bit of the root for each two bits of
// a * 2^(32 F), from the top.  The remainder stays below twice the root
// plus one, in a limb more.
[[nodiscard]] inline Fixed square_root(const Fixed& a)
{
    const int bits = fraction_bits(a);
    const auto bit_of_scaled = [&a, bits](int i) { return i >= bits && a.bit(i - bits); };
    Natural rest = zero(fraction_limbs(a)).widened();
    Natural root = rest;
    for (int pair = (a.bit_length() + bits + 1) / 2 - 1; pair >= 0; --pair) {
        rest.shift_in(bit_of_scaled(2 * pair + 1));
        rest.shift_in(bit_of_scaled(2 * pair));
        Natural trial = root;  // 4 root + 1
        trial.shift_in(false);
        trial.shift_in(true);
        const bool fits = !(rest < trial);
        if (fits) {
            rest -= trial;
        }
        root.shift_in(fits);
    }
    root.limbs[a.size] = 0;  // below 2^16, the root fits in a's size
    root.size = a.size;
    return root;
}

}  // namespace complex_math::fixed_point
