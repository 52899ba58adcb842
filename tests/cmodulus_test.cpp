// cmodulus as its user meets it: a prompt line, one pair, one result.

#include "run_program.hpp"

#include "case_name.hpp"

#include <gtest/gtest.h>

namespace {

using testing_support::Outcome;
using testing_support::run;
using testing_support::run_stepwise;
using testing_support::Stdout;

const std::string program = CMODULUS_PATH;
const std::string prompt = "Zadej hodnoty komplexniho cisla:\n";

struct Case {
    std::string name;
    std::string input;
    std::string out;  // after the prompt
    std::string err;
    int status;
};

void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.name;
}

const char* const no_number = "cmodulus: na vstupu neni cele cislo\n";
const char* const input_ended = "cmodulus: vstup skoncil, ocekavano cele cislo\n";
const char* const out_of_range = "cmodulus: cislo je mimo rozsah od -2147483648 do 2147483647\n";

const Case cases[] = {
    {"Pythagorean", "3 4\n", "|3 + 4i| = 5.000000.", "", 0},
    {"BothNegative", "-3 -4\n", "|-3 + -4i| = 5.000000.", "", 0},
    {"Zero", "0 0\n", "|0 + 0i| = 0.000000.", "", 0},
    {"SinglePrecisionShows", "1000 1000\n", "|1000 + 1000i| = 1414.213623.", "", 0},
    {"HalfwayGoesToEven", "1 64\n", "|1 + 64i| = 64.007812.", "", 0},
    {"LargestEqualPair", "32767 32767\n", "|32767 + 32767i| = 46339.535156.", "", 0},

    {"TwoLines", "3\n4\n", "|3 + 4i| = 5.000000.", "", 0},
    {"TabsAndBlankLines", "\t\n 3 \t\r\n\n\v\f4", "|3 + 4i| = 5.000000.", "", 0},
    {"PlusSigns", "+3 +4", "|3 + 4i| = 5.000000.", "", 0},
    {"LeadingZeros", "0003 -0000004", "|3 + -4i| = 5.000000.", "", 0},
    {"SecondSignEndsFirstNumber", "3-4", "|3 + -4i| = 5.000000.", "", 0},
    {"TrailingTextIgnored", "3 4abc\nxyz", "|3 + 4i| = 5.000000.", "", 0},

    {"SquaresAtLimit", "46340 0", "|46340 + 0i| = 46340.000000.", "", 0},
    {"SquaresPastLimit", "46341 0", "|46341 + 0i| = 46341.000000.", "", 0},
    {"LargestParts", "2147483647 2147483647",
     "|2147483647 + 2147483647i| = 3037000448.000000.", "", 0},
    {"SmallestParts", "-2147483648 -2147483648",
     "|-2147483648 + -2147483648i| = 3037000448.000000.", "", 0},

    {"EmptyInput", "", "", input_ended, 1},
    {"OnlyWhiteSpace", " \n\t\n", "", input_ended, 1},
    {"OneNumber", "3\n", "", input_ended, 1},
    {"Letters", "abc\n", "", no_number, 1},
    {"LetterForSecond", "3 x\n", "", no_number, 1},
    {"SignWithoutDigits", "- 4\n", "", no_number, 1},
    {"DecimalPoint", "3.5 4\n", "", no_number, 1},
    {"JustPastInt32", "2147483648 0\n", "", out_of_range, 1},
    {"JustBelowInt32", "0 -2147483649\n", "", out_of_range, 1},
    {"HundredNines", std::string(100, '9') + " 1", "", out_of_range, 1},
};

class CmodulusTest : public ::testing::TestWithParam<Case> {};

TEST_P(CmodulusTest, PrintsExactly)
{
    const Case& c = GetParam();
    const Outcome got = run(program, c.input);
    EXPECT_EQ(got.out, prompt + c.out);
    EXPECT_EQ(got.err, c.err);
    EXPECT_EQ(got.status, c.status);
}

INSTANTIATE_TEST_SUITE_P(Cases, CmodulusTest, ::testing::ValuesIn(cases),
                         testing_support::CaseName{});

TEST(Cmodulus, PromptArrivesBeforeInputIsSent)
{
    const Outcome got = run_stepwise(program, {{prompt, "3 4\n"}});
    EXPECT_EQ(got.stalled_at, "");
    EXPECT_EQ(got.out, prompt + "|3 + 4i| = 5.000000.");
    EXPECT_EQ(got.status, 0);
}

TEST(Cmodulus, FullDiskIsAnError)
{
    const Outcome got = run(program, "3 4\n", Stdout::dev_full);
    EXPECT_EQ(got.err, "cmodulus: nelze zapsat na standardni vystup\n");
    EXPECT_EQ(got.status, 1);
}

TEST(Cmodulus, ClosedStdoutIsAnError)
{
    const Outcome got = run(program, "3 4\n", Stdout::closed);
    EXPECT_EQ(got.err, "cmodulus: nelze zapsat na standardni vystup\n");
    EXPECT_EQ(got.status, 1);
}

}  // namespace
