// The arctangent against MPFR's, correctly rounded: every result must have
// the same bits.  The fast path's error is measured too, since a misrounding
// through a wrong rounding test would be far too rare for random inputs to
// show, and the accurate path is tried on its own.

#include "atan.hpp"
#include "argument.hpp"
#include "mpfr_number.hpp"
#include "random_inputs.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

using complex_math::atan_paths::fast_error_bound;

using testing_support::seed;

using Mpfr = testing_support::MpfrNumber;

// MPFR's atan x rounded to the nearest double: rounded once, to 53 bits.
double mpfr_atan(double x)
{
    Mpfr value{53};
    mpfr_set_d(value.get(), x, MPFR_RNDN);
    mpfr_atan(value.get(), value.get(), MPFR_RNDN);
    return mpfr_get_d(value.get(), MPFR_RNDN);
}

std::string bits_of(double x)
{
    char text[64];
    std::snprintf(text, sizeof text, "%a", x);
    return text;
}

// The same bits as MPFR's, the sign of a zero included; any NaN for a NaN.
void expect_correctly_rounded(double x, double got)
{
    const double expected = mpfr_atan(x);
    if (std::isnan(expected)) {
        EXPECT_TRUE(std::isnan(got)) << bits_of(x);
    } else {
        EXPECT_EQ(std::bit_cast<std::uint64_t>(got), std::bit_cast<std::uint64_t>(expected))
            << "atan(" << bits_of(x) << ") gave " << bits_of(got) << ", not " << bits_of(expected);
    }
}

void expect_atan(double x)
{
    expect_correctly_rounded(x, complex_math::atan(x));
}

// A double with any bits at all: every sign, exponent and significand,
// subnormals, infinities and NaNs included.
double any_double(std::mt19937_64& random)
{
    return std::bit_cast<double>(random());
}

// A double where both paths work, 2^-27 <= x < 2^53, every binade as
// likely as any other.
double in_paths_domain(std::mt19937_64& random)
{
    const std::uint64_t biased_exponent =
        std::uniform_int_distribution<std::uint64_t>{1023 - 27, 1023 + 52}(random);
    return std::bit_cast<double>(biased_exponent << 52 | (random() >> 12));
}

// A quotient as trigform takes the arctangent of.
double quotient(std::mt19937& random)
{
    std::int32_t a = 0;
    while (a == 0) {
        a = testing_support::any_int32(random);
    }
    const std::int32_t b = testing_support::any_int32(random);
    return complex_math::argument_quotient(a, b);
}

struct Special {
    const char* name;
    double x;
};

void PrintTo(const Special& special, std::ostream* os)
{
    *os << special.name;
}

constexpr double infinity = std::numeric_limits<double>::infinity();

const Special specials[] = {
    {"Zero", 0.0},
    {"NegativeZero", -0.0},
    {"SmallestSubnormal", std::numeric_limits<double>::denorm_min()},
    {"NegativeSubnormal", -0x1.23456789abcdep-1030},
    {"LargestSubnormal", std::nextafter(std::numeric_limits<double>::min(), 0.0)},
    {"SmallestNormal", std::numeric_limits<double>::min()},
    {"JustBelowPathsDomain", std::nextafter(0x1p-27, 0.0)},
    {"StartOfPathsDomain", 0x1p-27},
    {"NegativeStartOfPathsDomain", -0x1p-27},
    {"One", 1.0},
    {"MinusOne", -1.0},
    {"JustAboveOne", std::nextafter(1.0, 2.0)},
    {"JustBelowOne", std::nextafter(1.0, 0.0)},
    {"TableEntry", 0.5},
    {"BetweenTableEntries", 0.5 + 1.0 / 128},
    {"EndOfPathsDomain", 0x1p53},
    {"JustAbovePathsDomain", std::nextafter(0x1p53, infinity)},
    {"LargestDouble", std::numeric_limits<double>::max()},
    {"NegativeLargestDouble", -std::numeric_limits<double>::max()},
    {"Infinity", infinity},
    {"NegativeInfinity", -infinity},
    {"QuietNaN", std::numeric_limits<double>::quiet_NaN()},
    {"NegativeNaN", -std::numeric_limits<double>::quiet_NaN()},
};

class AtanSpecialTest : public ::testing::TestWithParam<Special> {};

TEST_P(AtanSpecialTest, IsCorrectlyRounded)
{
    expect_atan(GetParam().x);
}

INSTANTIATE_TEST_SUITE_P(Values, AtanSpecialTest, ::testing::ValuesIn(specials),
                         [](const auto& row) { return std::string{row.param.name}; });

TEST(Atan, KeepsTheSignOfZeroAndGivesPiOverTwoAtInfinity)
{
    EXPECT_TRUE(std::signbit(complex_math::atan(-0.0)));
    EXPECT_FALSE(std::signbit(complex_math::atan(0.0)));
    EXPECT_EQ(complex_math::atan(infinity), 0x1.921fb54442d18p+0);
    EXPECT_EQ(complex_math::atan(-infinity), -0x1.921fb54442d18p+0);
}

TEST(Atan, RandomDoublesAreCorrectlyRounded)
{
    std::mt19937_64 random{seed};
    for (int i = 0; i < 1'000'000; ++i) {
        expect_atan(any_double(random));
    }
}

TEST(Atan, QuotientsOfTrigformsFormAreCorrectlyRounded)
{
    std::mt19937 random{seed};
    for (int i = 0; i < 1'000'000; ++i) {
        expect_atan(quotient(random));
    }
}

// Doubles whose arctangent lies very close to a midpoint between two
// doubles, as find_hard_atan_cases writes them to hard_atan_cases.txt (a
// double and how close, a line; # starts a comment): those near x^3/3
// crossing an odd multiple of half an ulp (tiny x) and near 1/x doing so
// below pi/2 (huge x) mostly need the accurate path; the rest are the
// closest of random searches.
std::vector<double> hard_cases()
{
    std::vector<double> cases;
    std::ifstream file{HARD_ATAN_CASES};
    for (std::string line; std::getline(file, line);) {
        if (!line.empty() && line.front() != '#') {
            cases.push_back(std::strtod(line.c_str(), nullptr));
        }
    }
    return cases;
}

TEST(AtanHardCases, AreThere)
{
    EXPECT_GE(hard_cases().size(), 20U) << HARD_ATAN_CASES;
}

class AtanHardCaseTest : public ::testing::TestWithParam<double> {};

// On both sides, and by the accurate path with its chain started at each
// of its levels, as a value that the level before could not decide would
// reach them.
TEST_P(AtanHardCaseTest, IsCorrectlyRoundedOnBothSides)
{
    const double x = GetParam();
    expect_atan(x);
    expect_atan(-x);
    for (const int bits : {256, 1024, 4096}) {
        expect_correctly_rounded(x, complex_math::atan_paths::accurate(x, bits));
    }
}

INSTANTIATE_TEST_SUITE_P(Table, AtanHardCaseTest, ::testing::ValuesIn(hard_cases()),
                         [](const auto& row) { return "Case" + std::to_string(row.index); });

// |(hi + lo) - atan x| / atan x for the fast path's result, with 200-bit
// MPFR arithmetic.
double fast_path_error(double x)
{
    const complex_math::double_double::DoubleDouble r = complex_math::atan_paths::fast(x);
    Mpfr exact{200};
    Mpfr got{200};
    mpfr_set_d(exact.get(), x, MPFR_RNDN);
    mpfr_atan(exact.get(), exact.get(), MPFR_RNDN);
    mpfr_set_d(got.get(), r.hi, MPFR_RNDN);
    mpfr_add_d(got.get(), got.get(), r.lo, MPFR_RNDN);
    mpfr_sub(got.get(), got.get(), exact.get(), MPFR_RNDN);
    mpfr_div(got.get(), got.get(), exact.get(), MPFR_RNDN);
    return std::fabs(mpfr_get_d(got.get(), MPFR_RNDN));
}

// The rounding test is right only if the fast path's error never exceeds
// the bound it assumes.  Its proven bound is an eighth of that; the largest
// error measured must stay below it.
TEST(AtanFastPath, StaysWellInsideTheBoundOfTheRoundingTest)
{
    std::mt19937_64 random{seed};
    std::mt19937 parts{seed};
    double largest = 0;
    for (int i = 0; i < 100'000; ++i) {
        largest = std::max(largest, fast_path_error(in_paths_domain(random)));
        const double q = std::fabs(quotient(parts));
        if (q >= 0x1p-27 && q <= 0x1p53) {
            largest = std::max(largest, fast_path_error(q));
        }
    }
    RecordProperty("largest_relative_error_log2", std::to_string(std::log2(largest)));
    EXPECT_LT(largest, fast_error_bound / 8) << "2^" << std::log2(largest);
}

TEST(AtanAccuratePath, IsCorrectlyRoundedOnRandomArguments)
{
    std::mt19937_64 random{seed};
    std::mt19937 parts{seed};
    for (int i = 0; i < 3'000; ++i) {
        const double x = in_paths_domain(random);
        expect_correctly_rounded(x, complex_math::atan_paths::accurate(x));
        const double q = std::fabs(quotient(parts));
        if (q >= 0x1p-27 && q <= 0x1p53) {
            expect_correctly_rounded(q, complex_math::atan_paths::accurate(q));
        }
    }
}

}  // namespace
