// Finds doubles x whose arctangent lies close to a midpoint between two
// doubles, where rounding to nearest is hardest to decide, and writes them
// to the data file that atan_test.cpp reads, tests/hard_atan_cases.txt.
//
//  - Tiny x, where atan x = x - x^3/3 + ...: as x grows through a binade,
//    x^3/3 passes each odd multiple of half an ulp of x, and the x nearest
//    each crossing lies within about 2^-52 ulp of a midpoint.
//  - Huge x, where atan x = pi/2 - 1/x + ...: likewise for 1/x and the
//    midpoints below the double nearest pi/2.
//  - Random x over the range, and quotients float(b) / float(a) of random
//    32-bit a and b as trigform forms them: the closest of many.
//
// usage: find_hard_atan_cases FILE   (needs MPFR; takes about a second)

#include "argument.hpp"
#include "mpfr_number.hpp"
#include "random_inputs.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <random>
#include <vector>

namespace {

struct Candidate {
    double x;
    double distance;  // from the nearest midpoint, in ulps of atan x
};

// A number exact enough for distances down to 2^-150 ulp.
class Mp : public testing_support::MpfrNumber {
public:
    Mp() : MpfrNumber{300} {}
};

// How far atan x lies from the nearest midpoint between two doubles, in
// ulps of atan x; x > 0.
double distance_from_midpoint(double x)
{
    Mp value;
    Mp scaled;
    mpfr_set_d(value.get(), x, MPFR_RNDN);
    mpfr_atan(value.get(), value.get(), MPFR_RNDN);
    // atan x lies in [2^(e-1), 2^e), where an ulp is 2^(e-53).
    const mpfr_exp_t e = mpfr_get_exp(value.get());
    mpfr_mul_2si(scaled.get(), value.get(), 53 - e, MPFR_RNDN);
    mpfr_frac(scaled.get(), scaled.get(), MPFR_RNDN);
    mpfr_sub_d(scaled.get(), scaled.get(), 0.5, MPFR_RNDN);
    return std::fabs(mpfr_get_d(scaled.get(), MPFR_RNDN));
}

double ulp_of(double x)
{
    int exponent = 0;
    std::frexp(x, &exponent);
    return std::ldexp(1.0, exponent - 53);
}

// The closest to a midpoint of the doubles within `width` steps of `near`.
Candidate closest_around(double near, int width)
{
    Candidate best{near, 1};
    double x = near;
    for (int i = 0; i < width; ++i) {
        x = std::nextafter(x, 0.0);
    }
    for (int i = 0; i <= 2 * width; ++i) {
        const double d = distance_from_midpoint(x);
        if (d < best.distance) {
            best = {x, d};
        }
        x = std::nextafter(x, HUGE_VAL);
    }
    return best;
}

constexpr int width = 200;

// Tiny x: x - atan x = x^3/3 - ... equals (k + 1/2) ulp(x) at
// x = cbrt(3 (k + 1/2) ulp(x)).
void tiny(std::vector<Candidate>& found)
{
    for (int binade = -27; binade <= -25; ++binade) {
        const double low = std::ldexp(1.0, binade);
        const double ulp = ulp_of(low);
        for (int k = 0;; ++k) {
            const double x = std::cbrt(3 * (k + 0.5) * ulp);
            if (x >= 2 * low) {
                break;
            }
            if (x > low) {
                found.push_back(closest_around(x, width));
            }
        }
    }
}

// Huge x: atan x = pi/2 - 1/x + ... equals a midpoint below the double
// nearest pi/2 when 1/x = pi/2 - that midpoint.
void huge(std::vector<Candidate>& found)
{
    Mp gap;
    const double half_pi = 0x1.921fb54442d18p+0;
    const double ulp = ulp_of(half_pi);
    for (int k = 0; k < 8; ++k) {
        mpfr_const_pi(gap.get(), MPFR_RNDN);
        mpfr_div_2ui(gap.get(), gap.get(), 1, MPFR_RNDN);
        mpfr_sub_d(gap.get(), gap.get(), half_pi, MPFR_RNDN);
        mpfr_add_d(gap.get(), gap.get(), (k + 0.5) * ulp, MPFR_RNDN);
        mpfr_ui_div(gap.get(), 1, gap.get(), MPFR_RNDN);
        found.push_back(closest_around(mpfr_get_d(gap.get(), MPFR_RNDN), width));
    }
}

// The `keep` closest of `count` random arguments that `draw` gives.
template <typename Draw>
void closest_random(std::vector<Candidate>& found, Draw draw, int count, std::size_t keep)
{
    std::vector<Candidate> all;
    for (int i = 0; i < count; ++i) {
        const double x = draw();
        all.push_back({x, distance_from_midpoint(x)});
    }
    std::partial_sort(
        all.begin(), all.begin() + static_cast<std::ptrdiff_t>(keep), all.end(),
        [](const Candidate& a, const Candidate& b) { return a.distance < b.distance; });
    found.insert(found.end(), all.begin(), all.begin() + static_cast<std::ptrdiff_t>(keep));
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fputs("usage: find_hard_atan_cases FILE\n", stderr);
        return 2;
    }
    std::vector<Candidate> found;
    tiny(found);
    huge(found);

    std::mt19937_64 random{testing_support::seed};
    std::uniform_real_distribution<double> exponent{-27, 53};
    closest_random(
        found, [&] { return std::exp2(exponent(random)); }, 100000, 6);
    std::uniform_int_distribution<std::int32_t> part{INT32_MIN, INT32_MAX};
    closest_random(
        found,
        [&] {
            const std::int32_t a = part(random);
            const std::int32_t b = part(random);
            return std::fabs(complex_math::argument_quotient(a, b));
        },
        100000, 6);

    std::FILE* const file = std::fopen(argv[1], "w");
    if (file == nullptr) {
        std::perror(argv[1]);
        return 1;
    }
    std::fputs(
        "# Doubles whose arctangent lies close to a midpoint between two doubles,\n"
        "# and how close, in ulps of the arctangent: tiny ones, huge ones, and the\n"
        "# closest of random arguments and of trigform's quotients.  Written by\n"
        "# find_hard_atan_cases; read by atan_test.\n",
        file);
    for (const Candidate& c : found) {
        std::fprintf(file, "%a 2^%.1f\n", c.x, std::log2(c.distance));
    }
    return std::fclose(file) == 0 ? 0 : 1;
}
