// The turn by 45 degrees against MPFR: its two coefficients are the
// doubles nearest the cosine and sine of the double nearest pi/4, and each
// turned coordinate is what IEEE double arithmetic gives, the products
// rounded on their own (a fused multiply-add would round once).  And the
// turn is one: eight of them come back, and none changes the length.

#include "rotation.hpp"
#include "mpfr_number.hpp"
#include "random_inputs.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <numbers>
#include <random>

namespace {

using Mpfr = testing_support::MpfrNumber;

using complex_math::cos45;
using complex_math::sin45;
using complex_math::turned_45_degrees;

// mpfr_cos or mpfr_sin of the double nearest pi/4, rounded to a double.
double at_quarter_pi(int (*function)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t))
{
    Mpfr quarter_pi{53};
    mpfr_const_pi(quarter_pi.get(), MPFR_RNDN);
    mpfr_div_2ui(quarter_pi.get(), quarter_pi.get(), 2, MPFR_RNDN);
    Mpfr value{53};
    function(value.get(), quarter_pi.get(), MPFR_RNDN);
    return mpfr_get_d(value.get(), MPFR_RNDN);
}

TEST(Rotation, CoefficientsAreCosineAndSineOfTheDoubleNearestQuarterPi)
{
    EXPECT_EQ(std::numbers::pi / 4, 0.7853981633974483);
    EXPECT_EQ(cos45, at_quarter_pi(mpfr_cos));
    EXPECT_EQ(sin45, at_quarter_pi(mpfr_sin));
    EXPECT_EQ(cos45 - sin45, std::nextafter(sin45, 1.0) - sin45);
}

// p * c + sign * q * s, each product and the sum rounded to a double, by
// MPFR at 53 bits.
double each_rounded(double p, double c, double q, double s, int sign)
{
    Mpfr first{53};
    Mpfr second{53};
    mpfr_set_d(first.get(), p, MPFR_RNDN);
    mpfr_mul_d(first.get(), first.get(), c, MPFR_RNDN);
    mpfr_set_d(second.get(), q, MPFR_RNDN);
    mpfr_mul_d(second.get(), second.get(), s, MPFR_RNDN);
    if (sign < 0) {
        mpfr_sub(first.get(), first.get(), second.get(), MPFR_RNDN);
    } else {
        mpfr_add(first.get(), first.get(), second.get(), MPFR_RNDN);
    }
    return mpfr_get_d(first.get(), MPFR_RNDN);
}

// An offset between two 32-bit points, as dizidarodaz takes it.
double any_offset(std::mt19937& random)
{
    return static_cast<double>(std::int64_t{testing_support::any_int32(random)} -
                               testing_support::any_int32(random));
}

TEST(Rotation, EachProductIsRoundedOnItsOwn)
{
    std::mt19937 random{testing_support::seed};
    for (int i = 0; i < 100000; ++i) {
        double x = any_offset(random);
        double y = any_offset(random);
        // Along a chain of turns, as the program makes them.
        for (int k = 0; k < 7; ++k) {
            const auto [next_x, next_y] = turned_45_degrees(x, y);
            ASSERT_EQ(next_x, each_rounded(x, cos45, y, sin45, -1)) << x << ", " << y;
            ASSERT_EQ(next_y, each_rounded(x, sin45, y, cos45, 1)) << x << ", " << y;
            x = next_x;
            y = next_y;
        }
    }
}

// An offset whose turn shows a fused multiply-add: 23 sin45 and 23 cos45
// round to one double, so y comes out zero, where a fused one would be
// negative (and print as -0.000).
TEST(Rotation, ZeroResidueIsThatOfRoundedProducts)
{
    const auto [x, y] = turned_45_degrees(23, -23);
    EXPECT_EQ(x, 32.526911934581186);
    EXPECT_EQ(y, 0.0);
    EXPECT_FALSE(std::signbit(y));
}

TEST(Rotation, ZeroStaysAPositiveZero)
{
    const auto [x, y] = turned_45_degrees(0, 0);
    EXPECT_FALSE(std::signbit(x));
    EXPECT_FALSE(std::signbit(y));
}

// Eight turns come back where they started, and each keeps the length,
// within the roundings along the way.
TEST(Rotation, TurnsAboutTheCentre)
{
    std::mt19937 random{testing_support::seed};
    for (int i = 0; i < 10000; ++i) {
        const double x = any_offset(random);
        const double y = any_offset(random);
        const double length = std::hypot(x, y);
        const double tolerance = 1e-14 * length;
        complex_math::Offset turned{x, y};
        for (int k = 0; k < 8; ++k) {
            turned = turned_45_degrees(turned.x, turned.y);
            EXPECT_NEAR(std::hypot(turned.x, turned.y), length, tolerance) << x << ", " << y;
        }
        EXPECT_NEAR(turned.x, x, tolerance) << x << ", " << y;
        EXPECT_NEAR(turned.y, y, tolerance) << x << ", " << y;
    }
}

}  // namespace
