// The skeleton of every program's suite: the program under test and the
// tests that every program has, written once.
//
// A suite's source is compiled with four names from CMake:
//   PROGRAM_NAME         the program's name, "cmodulus";
//   PROGRAM_PATH         where the build here put it;
//   PROGRAM_SUITE        the name of the suite's tests, Cmodulus;
//   PROGRAM_TABLE        and of its table, CmodulusTest (with
//   PROGRAM_AT_TERMINAL  CmodulusAtTerminal for its terminal table).
// It includes this header and defines, in namespace suite, what the shared
// tests need of it (below); then its table of runs, whose rows
// testing_support::Rows{PROGRAM_NAME, prompts} builds, and its terminal
// table, each instantiated with one INSTANTIATE_TEST_SUITE_P line; then its
// own tests.
#pragma once

#include "dialogue.hpp"
#include "random_inputs.hpp"
#include "run_program.hpp"
#include "same_digits.hpp"
#include "table.hpp"
#include "texts.hpp"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace suite {

using testing_support::Case;
using testing_support::ctrl_d;
using testing_support::TerminalCase;
using console::texts::input_ended;
using console::texts::no_number;
using console::texts::out_of_range;

// The program under test: the build here, or the one that the environment
// names (executable.hpp).
inline const testing_support::Executable program =
    testing_support::executable_under_test(PROGRAM_NAME, PROGRAM_PATH);

// "name: why", as the program says why it failed.
inline std::string said(const char* why)
{
    return std::string{PROGRAM_NAME} + ": " + why;
}

// The same as a terminal shows it.
inline std::string said_at_terminal(const char* why)
{
    return said(why) + "\r\n";
}

// An input drawn at random, which the program answers in full, for the
// comparison with the build here.
using InputDrawer = std::string (*)(std::mt19937&);
extern const InputDrawer any_input;

// A terminal row: a number sent with Ctrl-D leaves the cursor after its
// echo, and a second Ctrl-D ends the input there; `shown_prompt` is the
// prompt as the terminal shows it.
inline TerminalCase number_sent_with_ctrl_d(const std::string& shown_prompt)
{
    return {"InputEndedAfterNumberSentWithCtrlD",
            {{shown_prompt, "5" + ctrl_d}, {"5", ctrl_d}},
            shown_prompt + "5\r\n" + said_at_terminal(input_ended)};
}

}  // namespace suite

class PROGRAM_TABLE : public ::testing::TestWithParam<testing_support::Case> {};

TEST_P(PROGRAM_TABLE, PrintsExactly)
{
    testing_support::expect_run(suite::program, GetParam());
}

// Every terminal row fails with a message that must start a line.
class PROGRAM_AT_TERMINAL : public ::testing::TestWithParam<testing_support::TerminalCase> {};

TEST_P(PROGRAM_AT_TERMINAL, MessageStandsOnItsOwnLine)
{
    testing_support::expect_at_terminal(suite::program, GetParam(), 1);
}

TEST(PROGRAM_SUITE, PrintsTheDigitsOfTheBuildHere)
{
    testing_support::expect_digits_of_build_here(
        suite::program, testing_support::built_here(PROGRAM_PATH), suite::any_input, 100);
}

// A prompt that cannot be written ends the program before it reads: the
// bad input after it is never looked at.
TEST(PROGRAM_SUITE, UnwrittenPromptIsAnErrorBeforeAnyRead)
{
    testing_support::expect_write_failure(suite::program, PROGRAM_NAME, "x\n",
                                          testing_support::Stdout::dev_full);
}

TEST(PROGRAM_SUITE, FullDiskIsAnError)
{
    std::mt19937 random{testing_support::seed};
    testing_support::expect_write_failure(suite::program, PROGRAM_NAME, suite::any_input(random),
                                          testing_support::Stdout::dev_full);
}
