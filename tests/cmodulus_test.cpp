// cmodulus as its user meets it: a prompt line, one pair, one result.

#include "table.hpp"

#include <gtest/gtest.h>

namespace {

using testing_support::Case;
using testing_support::Stdout;

const std::string program = CMODULUS_PATH;
const std::string prompt = "Zadej hodnoty komplexniho cisla:\n";

Case ok(std::string name, std::string input, const std::string& result)
{
    return {std::move(name), std::move(input), prompt + result, "", 0};
}

Case fails(std::string name, std::string input, const std::string& why)
{
    return {std::move(name), std::move(input), prompt, "cmodulus: " + why + "\n", 1};
}

const std::string no_number = "na vstupu neni cele cislo";
const std::string input_ended = "vstup skoncil, ocekavano cele cislo";
const std::string out_of_range = "cislo je mimo rozsah od -2147483648 do 2147483647";

const Case cases[] = {
    ok("Pythagorean", "3 4\n", "|3 + 4i| = 5.000000."),
    ok("BothNegative", "-3 -4\n", "|-3 + -4i| = 5.000000."),
    ok("Zero", "0 0\n", "|0 + 0i| = 0.000000."),
    ok("SinglePrecisionShows", "1000 1000\n", "|1000 + 1000i| = 1414.213623."),
    ok("HalfwayGoesToEven", "1 64\n", "|1 + 64i| = 64.007812."),
    ok("LargestEqualPair", "32767 32767\n", "|32767 + 32767i| = 46339.535156."),

    ok("TwoLines", "3\n4\n", "|3 + 4i| = 5.000000."),
    ok("TabsAndBlankLines", "\t\n 3 \t\r\n\n\v\f4", "|3 + 4i| = 5.000000."),
    ok("PlusSigns", "+3 +4", "|3 + 4i| = 5.000000."),
    ok("LeadingZeros", "0003 -0000004", "|3 + -4i| = 5.000000."),
    ok("SecondSignEndsFirstNumber", "3-4", "|3 + -4i| = 5.000000."),
    ok("TrailingTextIgnored", "3 4abc\nxyz", "|3 + 4i| = 5.000000."),

    ok("SquaresAtLimit", "46340 0", "|46340 + 0i| = 46340.000000."),
    ok("SquaresPastLimit", "46341 0", "|46341 + 0i| = 46341.000000."),
    ok("LargestParts", "2147483647 2147483647", "|2147483647 + 2147483647i| = 3037000448.000000."),
    ok("SmallestParts", "-2147483648 -2147483648",
       "|-2147483648 + -2147483648i| = 3037000448.000000."),

    fails("EmptyInput", "", input_ended),
    fails("OnlyWhiteSpace", " \n\t\n", input_ended),
    fails("OneNumber", "3\n", input_ended),
    fails("Letters", "abc\n", no_number),
    fails("LetterForSecond", "3 x\n", no_number),
    fails("SignWithoutDigits", "- 4\n", no_number),
    fails("DecimalPoint", "3.5 4\n", no_number),
    fails("JustPastInt32", "2147483648 0\n", out_of_range),
    fails("JustBelowInt32", "0 -2147483649\n", out_of_range),
    fails("HundredNines", std::string(100, '9') + " 1", out_of_range),
};

class CmodulusTest : public ::testing::TestWithParam<Case> {};

TEST_P(CmodulusTest, PrintsExactly)
{
    testing_support::expect_run(program, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Cases, CmodulusTest, ::testing::ValuesIn(cases),
                         testing_support::CaseName{});

TEST(Cmodulus, PromptArrivesBeforeInputIsSent)
{
    const auto got = testing_support::run_stepwise(program, {{prompt, "3 4\n"}});
    EXPECT_EQ(got.stalled_at, "");
    EXPECT_EQ(got.out, prompt + "|3 + 4i| = 5.000000.");
    EXPECT_EQ(got.status, 0);
}

TEST(Cmodulus, FullDiskIsAnError)
{
    testing_support::expect_write_failure(program, "cmodulus", "3 4\n", Stdout::dev_full);
}

TEST(Cmodulus, ClosedStdoutIsAnError)
{
    testing_support::expect_write_failure(program, "cmodulus", "3 4\n", Stdout::closed);
}

}  // namespace
