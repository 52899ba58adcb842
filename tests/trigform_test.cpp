// trigform as its user meets it: a prompt line, one pair, the number in
// trigonometric form with two decimals.

#include "program_suite.hpp"
#include "scan.hpp"

#include <cmath>
#include <cstdint>
#include <numbers>
#include <optional>

namespace suite {

const std::string prompt = console::texts::trigform_prompt;
const testing_support::Rows rows{PROGRAM_NAME, prompt};

std::string any_input(std::mt19937& random)
{
    return testing_support::any_pair(random);
}

const Dialogue dialogue{{{prompt, "-3 -4\n"}},
                        prompt + "-3+i*-4 = 5.00*(cos(-126.87)+i*sin(-126.87))"};

const Case cases[] = {
    rows.ok("FirstQuadrant", "3 4", "3+i*4 = 5.00*(cos(53.13)+i*sin(53.13))"),
    rows.ok("Diagonal", "1 1", "1+i*1 = 1.41*(cos(45.00)+i*sin(45.00))"),
    rows.ok("SecondQuadrant", "-3 4", "-3+i*4 = 5.00*(cos(126.87)+i*sin(126.87))"),
    rows.ok("ThirdQuadrant", "-3 -4", "-3+i*-4 = 5.00*(cos(-126.87)+i*sin(-126.87))"),
    rows.ok("FourthQuadrant", "3 -4", "3+i*-4 = 5.00*(cos(-53.13)+i*sin(-53.13))"),

    rows.ok("PositiveReal", "5 0", "5+i*0 = 5.00*(cos(0.00)+i*sin(0.00))"),
    rows.ok("NegativeReal", "-1 0", "-1+i*0 = 1.00*(cos(180.00)+i*sin(180.00))"),
    rows.ok("PositiveImaginary", "0 5", "0+i*5 = 5.00*(cos(90.00)+i*sin(90.00))"),
    rows.ok("NegativeImaginary", "0 -5", "0+i*-5 = 5.00*(cos(-90.00)+i*sin(-90.00))"),
    rows.ok("ZeroHasNoArgument", "0 0", "0+i*0 = 0.00*(cos(nan)+i*sin(nan))"),

    rows.ok("JustBelowNegativeRealAxis", "-46340 -1",
            "-46340+i*-1 = 46340.00*(cos(-180.00)+i*sin(-180.00))"),
    rows.ok("JustAboveNegativeRealAxis", "-46340 1",
            "-46340+i*1 = 46340.00*(cos(180.00)+i*sin(180.00))"),
    rows.ok("NegativeZeroAngleKeepsSign", "46340 -1",
            "46340+i*-1 = 46340.00*(cos(-0.00)+i*sin(-0.00))"),
    rows.ok("HalfwayGoesToEven", "12 576", "12+i*576 = 576.12*(cos(88.81)+i*sin(88.81))"),

    // The quotient is formed from the parts rounded to single precision:
    // from the exact parts the angle would be 44.7950004..., printed 44.80.
    rows.ok("QuotientOfSinglePrecisionParts", "1353944079 1344289980",
            "1353944079+i*1344289980 = 1907951872.00*(cos(44.79)+i*sin(44.79))"),

    // The exact angle lies next to a single-precision rounding tie, so one
    // unit in the last place of the arctangent changes the printed digits.
    rows.ok("AngleNextToTieA", "2858929 13073854",
            "2858929+i*13073854 = 13382792.00*(cos(77.66)+i*sin(77.66))"),
    rows.ok("AngleNextToTieB", "6112813 16310396",
            "6112813+i*16310396 = 17418252.00*(cos(69.46)+i*sin(69.46))"),
    rows.ok("AngleNextToTieC", "7253190 5091011",
            "7253190+i*5091011 = 8861555.00*(cos(35.06)+i*sin(35.06))"),
    rows.ok("AngleNextToTieD", "13510985 11080289",
            "13510985+i*11080289 = 17473394.00*(cos(39.36)+i*sin(39.36))"),

    rows.ok("SumOfSquaresAbove2To31", "100000 -100000",
            "100000+i*-100000 = 141421.36*(cos(-45.00)+i*sin(-45.00))"),
    rows.ok("SmallestParts", "-2147483648 -2147483648",
            "-2147483648+i*-2147483648 = 3037000448.00*(cos(-135.00)+i*sin(-135.00))"),

    rows.ok("TwoLinesAndTrailingText", "\n-3\n\t4 end",
            "-3+i*4 = 5.00*(cos(126.87)+i*sin(126.87))"),
    rows.fails("EmptyInput", "", input_ended),
    rows.fails("LetterForSecond", "3 i4", no_number),
    rows.fails("PointAfterSecond", "-7 12.", no_number),
    rows.fails("OutOfRange", "-2147483649 0", out_of_range),
};

// At a terminal, trigform has the rows that every program has, and none
// of its own.
const std::vector<TerminalCase> terminal_cases;

struct TrigonometricForm {
    double r;
    double degrees;
};

// The modulus and angle of the result line printed for a + bi; the line
// must show a and b as they were given and the same angle twice.
std::optional<TrigonometricForm> printed_form(const testing_support::Outcome& got, std::int32_t a,
                                              std::int32_t b)
{
    testing_support::Scan scan{got.out};
    if (got.status != 0 || !scan.literal(program.written(prompt)) ||
        !scan.literal(std::to_string(a) + "+i*" + std::to_string(b) + " = ")) {
        return std::nullopt;
    }
    const auto r = scan.number();
    if (!r || !scan.literal("*(cos(")) {
        return std::nullopt;
    }
    const auto degrees = scan.number();
    if (!degrees || !scan.literal(")+i*sin(")) {
        return std::nullopt;
    }
    const auto again = scan.number();
    if (again != degrees || !scan.literal("))") || !scan.at_end()) {
        return std::nullopt;
    }
    return TrigonometricForm{*r, *degrees};
}

// The printed form must give the number back: r cos(alfa) = a and
// r sin(alfa) = b, within what two decimals of r and alfa (and single
// precision) allow.  A wrong quadrant or swapped parts is far outside.
void expect_form_gives_back(std::int32_t a, std::int32_t b)
{
    const auto got = testing_support::run(program, std::to_string(a) + " " + std::to_string(b));
    const auto form = printed_form(got, a, b);
    ASSERT_TRUE(form.has_value()) << a << " " << b << " gave " << ::testing::PrintToString(got);
    const auto [r, degrees] = *form;
    EXPECT_LE(std::abs(degrees), 180.0) << a << " " << b;

    const double alfa = degrees * std::numbers::pi / 180.0;
    const double tolerance = 0.006 + r * (0.0051 * std::numbers::pi / 180.0 + 3e-7);
    EXPECT_NEAR(r * std::cos(alfa), a, tolerance) << b << ", " << r << ", " << degrees;
    EXPECT_NEAR(r * std::sin(alfa), b, tolerance) << a << ", " << r << ", " << degrees;
}

TEST(Trigform, PrintedFormGivesTheNumberBack)
{
    std::mt19937 random{testing_support::seed};
    for (int i = 0; i < 150; ++i) {
        const std::int32_t a = testing_support::any_int32(random);
        const std::int32_t b = testing_support::any_int32(random);
        if (a != 0 || b != 0) {
            expect_form_gives_back(a, b);
        }
    }
}

}  // namespace suite

PROGRAM_SUITE(Trigform, TrigformTest, TrigformAtTerminal);
