// cmodulus as its user meets it: a prompt line, one pair, one result.

#include "program_suite.hpp"

namespace suite {

const std::string prompt = console::texts::cmodulus_prompt;
const testing_support::Rows rows{PROGRAM_NAME, prompt};

std::string any_input(std::mt19937& random)
{
    return testing_support::any_pair(random);
}

const Dialogue dialogue{{{prompt, "3 4\n"}}, prompt + "|3 + 4i| = 5.000000."};

const Case cases[] = {
    rows.ok("Pythagorean", "3 4\n", "|3 + 4i| = 5.000000."),
    rows.ok("BothNegative", "-3 -4\n", "|-3 + -4i| = 5.000000."),
    rows.ok("Zero", "0 0\n", "|0 + 0i| = 0.000000."),
    rows.ok("SinglePrecisionShows", "1000 1000\n", "|1000 + 1000i| = 1414.213623."),
    rows.ok("HalfwayGoesToEven", "1 64\n", "|1 + 64i| = 64.007812."),
    // The root is taken in double and only then rounded to single precision;
    // a root taken in single precision would print 31298.857422.
    rows.ok("RootInDoublePrecision", "5217 30861", "|5217 + 30861i| = 31298.855469."),
    rows.ok("LargestEqualPair", "32767 32767\n", "|32767 + 32767i| = 46339.535156."),

    rows.ok("TwoLines", "3\n4\n", "|3 + 4i| = 5.000000."),
    rows.ok("TabsAndBlankLines", "\t\n 3 \t\r\n\n\v\f4", "|3 + 4i| = 5.000000."),
    rows.ok("PlusSigns", "+3 +4", "|3 + 4i| = 5.000000."),
    rows.ok("LeadingZeros", "0003 -0000004", "|3 + -4i| = 5.000000."),
    rows.ok("SecondSignEndsFirstNumber", "3-4", "|3 + -4i| = 5.000000."),
    rows.ok("TextAfterWhiteSpaceIgnored", "3 4 abc\nxyz", "|3 + 4i| = 5.000000."),

    rows.ok("SumOfSquaresBelow2To31", "46340 0", "|46340 + 0i| = 46340.000000."),
    rows.ok("SumOfSquaresAbove2To31", "46341 0", "|46341 + 0i| = 46341.000000."),
    rows.ok("LargestParts", "2147483647 2147483647",
            "|2147483647 + 2147483647i| = 3037000448.000000."),
    rows.ok("SmallestParts", "-2147483648 -2147483648",
            "|-2147483648 + -2147483648i| = 3037000448.000000."),

    rows.fails("EmptyInput", "", input_ended),
    rows.fails("OnlyWhiteSpace", " \n\t\n", input_ended),
    rows.fails("OneNumber", "3\n", input_ended),
    rows.fails("Letters", "abc\n", no_number),
    rows.fails("LetterForSecond", "3 x\n", no_number),
    rows.fails("SignWithoutDigits", "- 4\n", no_number),
    rows.fails("DecimalPoint", "3.5 4\n", no_number),
    // The second number too must end where an integer ends.
    rows.fails("DecimalPointInSecond", "3 4.5\n", no_number),
    rows.fails("ExponentInSecond", "3 4e5\n", no_number),
    rows.fails("LettersAfterSecond", "3 4abc\n", no_number),
    rows.fails("CommaAfterSecond", "3 4,\n", no_number),
    rows.fails("HexSecond", "3 0x10\n", no_number),
    rows.fails("JustPastInt32", "2147483648 0\n", out_of_range),
    rows.fails("JustBelowInt32", "0 -2147483649\n", out_of_range),
    rows.fails("HundredNines", std::string(100, '9') + " 1", out_of_range),
};

// The prompt ends its line, so a message after Ctrl-D at the prompt needs
// no line end before it.
const std::string shown_prompt = testing_support::with_crlf(prompt);

const TerminalCase terminal_cases[] = {
    {"CtrlDAtPromptGivesNoBlankLine",
     {{shown_prompt, ctrl_d}},
     shown_prompt + said_at_terminal(input_ended)},
    // Typed before the program started: "5" is echoed before the prompt,
    // and the Ctrl-D typed after it finds the cursor at the start of a line.
    {"NumberSentWithCtrlDBeforeStart",
     {{shown_prompt, ctrl_d}},
     "5" + shown_prompt + said_at_terminal(input_ended),
     {.typed_ahead = "5" + ctrl_d}},
};

}  // namespace suite

PROGRAM_SUITE(Cmodulus, CmodulusTest, CmodulusAtTerminal);
