// Fixed-point numbers with 256 bits after the point, for the rare results
// that need more than double-double: a non-negative value n / 2^256, with n
// an unsigned integer of 32-bit limbs.  Integer arithmetic only, so each
// operation is exact or truncates by less than one unit in the last place
// (2^-256, "ulp" below), and every target computes the same bits.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

namespace complex_math::fixed_point {

// An unsigned integer of `Limbs` 32-bit limbs, least significant first.
template <std::size_t Limbs>
struct Natural {
    std::array<std::uint32_t, Limbs> limbs{};

    [[nodiscard]] constexpr bool bit(int i) const
    {
        return ((limbs[static_cast<std::size_t>(i / 32)] >> (i % 32)) & 1U) != 0;
    }
    constexpr void set_bit(int i) { limbs[static_cast<std::size_t>(i / 32)] |= 1U << (i % 32); }

    [[nodiscard]] constexpr int bit_length() const
    {
        for (std::size_t k = Limbs; k-- > 0;) {
            if (limbs[k] != 0) {
                return static_cast<int>(32 * k + std::bit_width(limbs[k]));
            }
        }
        return 0;
    }

    [[nodiscard]] constexpr bool is_zero() const { return bit_length() == 0; }

    friend constexpr bool operator<(const Natural& a, const Natural& b)
    {
        for (std::size_t k = Limbs; k-- > 0;) {
            if (a.limbs[k] != b.limbs[k]) {
                return a.limbs[k] < b.limbs[k];
            }
        }
        return false;
    }

    // *this + b; the sum must fit.
    constexpr Natural& operator+=(const Natural& b)
    {
        std::uint64_t carry = 0;
        for (std::size_t k = 0; k < Limbs; ++k) {
            carry += std::uint64_t{limbs[k]} + b.limbs[k];
            limbs[k] = static_cast<std::uint32_t>(carry);
            carry >>= 32;
        }
        return *this;
    }

    // *this - b; b must not be larger.
    constexpr Natural& operator-=(const Natural& b)
    {
        std::uint32_t borrow = 0;
        for (std::size_t k = 0; k < Limbs; ++k) {
            const std::uint64_t taken = std::uint64_t{b.limbs[k]} + borrow;
            borrow = limbs[k] < taken ? 1 : 0;
            limbs[k] = static_cast<std::uint32_t>(limbs[k] - taken);
        }
        return *this;
    }

    // *this * 2 + (in ? 1 : 0); the top bit must be clear.
    constexpr void shift_in(bool in)
    {
        std::uint32_t carry = in ? 1 : 0;
        for (std::uint32_t& limb : limbs) {
            const std::uint32_t out = limb >> 31;
            limb = (limb << 1) | carry;
            carry = out;
        }
    }

    // The same number in more limbs.
    template <std::size_t Wider>
    [[nodiscard]] constexpr Natural<Wider> widened() const
    {
        static_assert(Wider >= Limbs);
        Natural<Wider> wide;
        for (std::size_t k = 0; k < Limbs; ++k) {
            wide.limbs[k] = limbs[k];
        }
        return wide;
    }
};

inline constexpr int fraction_bits = 256;
inline constexpr std::size_t fraction_limbs = fraction_bits / 32;

// A value below 2^64: eight limbs after the point, two before it.
using Fixed = Natural<fraction_limbs + 2>;
using Product = Natural<2 * (fraction_limbs + 2)>;

constexpr Fixed one()
{
    Fixed n;
    n.set_bit(fraction_bits);
    return n;
}

// x exactly; x must be a double at least 2^-204 and below 2^64.
constexpr Fixed from_double(double x)
{
    const auto bits = std::bit_cast<std::uint64_t>(x);
    const auto significand = (bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52);
    // x = significand * 2^(biased exponent - 1075)
    const int offset = static_cast<int>(bits >> 52) - 1075 + fraction_bits;
    Fixed n;
    for (int i = 0; i < 53; ++i) {
        if (((significand >> i) & 1U) != 0) {
            n.set_bit(offset + i);
        }
    }
    return n;
}

// The double nearest n / 2^256 (ties to even), for a value of at least
// 2^-1022, so that the result is a normal number.
constexpr double to_nearest_double(const Fixed& n)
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
    // 2^(top - 52 - 256), built from its biased exponent.
    const auto scale =
        std::bit_cast<double>(static_cast<std::uint64_t>(top - 52 - fraction_bits + 1023) << 52);
    return static_cast<double>(significand) * scale;
}

// a * b, truncated; the product must be below 2^64.
constexpr Fixed operator*(const Fixed& a, const Fixed& b)
{
    Product product;
    for (std::size_t i = 0; i < a.limbs.size(); ++i) {
        std::uint64_t carry = 0;
        for (std::size_t j = 0; j < b.limbs.size(); ++j) {
            carry += std::uint64_t{a.limbs[i]} * b.limbs[j] + product.limbs[i + j];
            product.limbs[i + j] = static_cast<std::uint32_t>(carry);
            carry >>= 32;
        }
        product.limbs[i + b.limbs.size()] = static_cast<std::uint32_t>(carry);
    }
    Fixed n;
    for (std::size_t k = 0; k < n.limbs.size(); ++k) {
        n.limbs[k] = product.limbs[k + fraction_limbs];
    }
    return n;
}

constexpr Fixed operator+(Fixed a, const Fixed& b)
{
    return a += b;
}

constexpr Fixed operator-(Fixed a, const Fixed& b)
{
    return a -= b;
}

// A Fixed with one limb more, for the remainders of the division and the
// square root.
using Remainder = Natural<fraction_limbs + 3>;

// a / b, truncated, by restoring binary long division of a * 2^256 by b,
// for a < b: each step doubles the remainder, which stays below 2b.
constexpr Fixed operator/(const Fixed& a, const Fixed& b)
{
    auto remainder = a.widened<fraction_limbs + 3>();
    const auto divisor = b.widened<fraction_limbs + 3>();
    Fixed quotient;
    for (int i = fraction_bits - 1; i >= 0; --i) {
        remainder.shift_in(false);
        if (!(remainder < divisor)) {
            remainder -= divisor;
            quotient.set_bit(i);
        }
    }
    return quotient;
}

// a / d, truncated, for a small divisor d.
constexpr Fixed operator/(Fixed a, std::uint32_t d)
{
    std::uint64_t remainder = 0;
    for (std::size_t k = a.limbs.size(); k-- > 0;) {
        remainder = (remainder << 32) | a.limbs[k];
        a.limbs[k] = static_cast<std::uint32_t>(remainder / d);
        remainder %= d;
    }
    return a;
}

// The square root of a, truncated, for a below 2^32: the integer square
// root of a * 2^256, one bit of the root for each two bits of a * 2^256,
// from the top.  The remainder stays below twice the root plus one.
constexpr Fixed square_root(const Fixed& a)
{
    const auto bit_of_scaled = [&a](int i) {
        return i >= fraction_bits && a.bit(i - fraction_bits);
    };
    Remainder rest;
    Remainder root;
    for (int pair = (a.bit_length() + fraction_bits + 1) / 2 - 1; pair >= 0; --pair) {
        rest.shift_in(bit_of_scaled(2 * pair + 1));
        rest.shift_in(bit_of_scaled(2 * pair));
        Remainder trial = root;  // 4 root + 1
        trial.shift_in(false);
        trial.shift_in(true);
        const bool fits = !(rest < trial);
        if (fits) {
            rest -= trial;
        }
        root.shift_in(fits);
    }
    Fixed n;
    for (std::size_t k = 0; k < n.limbs.size(); ++k) {
        n.limbs[k] = root.limbs[k];
    }
    return n;
}

}  // namespace complex_math::fixed_point
