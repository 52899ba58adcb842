// The exact values that the README, the docs and the manual pages quote
// beside what the programs print, computed here with MPFR and looked up in the texts
// that quote them, so that a wrong figure there fails.

#include "mpfr_number.hpp"

#include <gtest/gtest.h>
#include <mpfr.h>

#include <array>
#include <fstream>
#include <functional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using testing_support::MpfrNumber;

constexpr mpfr_prec_t wide = 256;

// `value` as mpfr_sprintf writes it with `format`.
std::string formatted(const char* format, mpfr_ptr value)
{
    std::array<char, 128> text{};
    mpfr_snprintf(text.data(), text.size(), format, value);
    return text.data();
}

// The exact modulus |a + bi| in `into`.
void exact_modulus(mpfr_ptr into, long a, long b)
{
    MpfrNumber square{wide};
    mpfr_set_si(into, a, MPFR_RNDN);
    mpfr_sqr(into, into, MPFR_RNDN);
    mpfr_set_si(square.get(), b, MPFR_RNDN);
    mpfr_sqr(square.get(), square.get(), MPFR_RNDN);
    mpfr_add(into, into, square.get(), MPFR_RNDN);
    mpfr_sqrt(into, into, MPFR_RNDN);
}

// The exact argument of a + bi, in degrees.
void exact_degrees(mpfr_ptr into, long a, long b)
{
    MpfrNumber real{wide};
    MpfrNumber pi{wide};
    mpfr_set_si(into, b, MPFR_RNDN);
    mpfr_set_si(real.get(), a, MPFR_RNDN);
    mpfr_atan2(into, into, real.get(), MPFR_RNDN);
    mpfr_const_pi(pi.get(), MPFR_RNDN);
    mpfr_mul_ui(into, into, 180, MPFR_RNDN);
    mpfr_div(into, into, pi.get(), MPFR_RNDN);
}

// The exact argument of a + bi, in degrees, as `format` writes it.
std::string exact_degrees_written(long a, long b, const char* format)
{
    MpfrNumber degrees{wide};
    exact_degrees(degrees.get(), a, b);
    return formatted(format, degrees.get());
}

struct Quoted {
    std::string name;
    std::function<std::string()> value;  // as the texts write it
    std::vector<std::string> quoted_in;  // files of the source tree
};

void PrintTo(const Quoted& quoted, std::ostream* os)
{
    *os << quoted.name;
}

const Quoted quoted[] = {
    {"ExactModulusOfLargestParts",
     [] {
         MpfrNumber r{wide};
         exact_modulus(r.get(), 2147483647, 2147483647);
         return formatted("%.2Rf", r.get());
     },
     {"man/cmodulus.1.in"}},
    {"DoublePrecisionRootOf1000And1000",
     [] {
         MpfrNumber r{53};
         mpfr_set_ui(r.get(), 2000000, MPFR_RNDN);
         mpfr_sqrt(r.get(), r.get(), MPFR_RNDN);
         return formatted("%.6Rf", r.get());
     },
     {"README.md", "docs/web-page.md", "man/cmodulus.1.in"}},
    {"SingleNearestExactModulus",
     [] {
         MpfrNumber exact{wide};
         MpfrNumber single{24};
         exact_modulus(exact.get(), 67108868, 1);
         mpfr_set(single.get(), exact.get(), MPFR_RNDN);
         return formatted("%.0Rf", single.get());
     },
     {"man/cmodulus.1.in"}},
    {"ExactAngleOfLargeParts",
     [] { return exact_degrees_written(1353944079, 1344289980, "%.2Rf"); },
     {"man/trigform.1.in"}},
    {"ExactAngleOfLargePartsInFull",
     [] { return exact_degrees_written(1353944079, 1344289980, "%.7RDf"); },
     {"man/trigform.1.in"}},
    // As the page's note writes it: three significant digits.
    {"SmallNegativeAngle",
     [] { return exact_degrees_written(46340, -1, "%.3RNg") + "°"; },
     {"docs/web-page.md"}},
};

std::string contents(const std::string& file)
{
    std::ifstream in{std::string{SOURCE_DIR} + "/" + file};
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class DocumentedValue : public ::testing::TestWithParam<Quoted> {};

TEST_P(DocumentedValue, IsQuotedAsComputed)
{
    const std::string value = GetParam().value();
    for (const std::string& file : GetParam().quoted_in) {
        const std::string text = contents(file);
        ASSERT_FALSE(text.empty()) << file;
        EXPECT_NE(text.find(value), std::string::npos) << file << " does not quote " << value;
    }
}

INSTANTIATE_TEST_SUITE_P(Docs, DocumentedValue, ::testing::ValuesIn(quoted),
                         [](const auto& row) { return row.param.name; });

}  // namespace
