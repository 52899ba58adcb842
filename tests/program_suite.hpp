// The skeleton of every program's suite: the program under test and the
// tests that every program has, written once.
//
// A suite's source is compiled with two names from CMake: PROGRAM_NAME, the
// program's name ("cmodulus"), and PROGRAM_PATH, where the build here put
// it.  It includes this header and defines in namespace suite
//   cases           its table of runs, rows that testing_support::Rows
//                   builds;
//   terminal_cases  its table of dialogues at a terminal, each ending in a
//                   message, beside the rows that every program has;
//   dialogue        one dialogue that the program answers in full (prompts,
//                   inputs and all it prints);
//   any_input       an input drawn at random that the program answers in
//                   full, std::string(std::mt19937&);
// and its own tests.  Then one line names its tests and registers them
// with the shared ones:
//   PROGRAM_SUITE(Cmodulus, CmodulusTest, CmodulusAtTerminal);
// gives Cmodulus.FullDiskIsAnError, Cases/CmodulusTest.PrintsExactly/ROW
// and Cases/CmodulusAtTerminal.MessageStandsOnItsOwnLine/ROW.  A suite that
// lacks one of the four does not compile.
#pragma once

#include "dialogue.hpp"
#include "random_inputs.hpp"
#include "run_program.hpp"
#include "same_digits.hpp"
#include "table.hpp"
#include "texts.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <concepts>
#include <csignal>
#include <ostream>
#include <random>
#include <ranges>
#include <string>
#include <vector>

namespace suite {

using console::texts::input_ended;
using console::texts::no_number;
using console::texts::out_of_range;
using testing_support::Case;
using testing_support::ctrl_d;
using testing_support::TerminalCase;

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

// A dialogue that the program answers in full: each input sent after its
// prompt, and everything that it then prints, the prompts included.
struct Dialogue {
    std::vector<testing_support::Step> steps;
    std::string out;
};

// What a suite defines, as PROGRAM_SUITE checks it.
template <typename Cases, typename TerminalCases, typename InputDrawer, typename DialogueType>
concept Definitions = std::ranges::range<Cases> &&
    std::same_as<std::ranges::range_value_t<Cases>, Case> && std::ranges::range<TerminalCases> &&
    std::same_as<std::ranges::range_value_t<TerminalCases>, TerminalCase> &&
    std::invocable<InputDrawer, std::mt19937&> &&
    std::same_as<std::invoke_result_t<InputDrawer, std::mt19937&>, std::string> &&
    std::same_as<std::remove_cv_t<DialogueType>, Dialogue>;

// The terminal rows that every program has, at its first prompt.

// A number sent with Ctrl-D leaves the cursor after its echo, and a second
// Ctrl-D ends the input there; `shown_prompt` is the prompt as the
// terminal shows it.
inline TerminalCase number_sent_with_ctrl_d(const std::string& shown_prompt)
{
    return {"InputEndedAfterNumberSentWithCtrlD",
            {{shown_prompt, "5" + ctrl_d}, {"5", ctrl_d}},
            shown_prompt + "5\r\n" + said_at_terminal(input_ended)};
}

// Typed ahead without Enter, and so not yet a line, the text is echoed
// before the prompt all the same; but no complete chunk is waiting when
// the prompt is written, so the program takes its echo to stand after the
// prompt, after text, and starts a line before the message.  After a
// prompt that ends its line, that is one blank line: a matter of looks,
// where finding out more would mean changing the terminal's settings
// (which the program never does).  `why` is the message, `keys` what is
// typed after the prompt (Ctrl-D, twice or once), `shown_prompt` the prompt
// as the terminal shows it.
inline TerminalCase unfinished_line_typed_ahead(const std::string& name,
                                                const std::string& typed_ahead,
                                                const std::string& keys,
                                                const std::string& shown_prompt, const char* why)
{
    return {name,
            {{shown_prompt, keys}},
            typed_ahead + shown_prompt + "\r\n" + said_at_terminal(why),
            {.typed_ahead = typed_ahead}};
}

// Typed ahead as complete chunks (`typed_ahead`, the keys; `echoed`, what
// the terminal shows of them), the input is echoed before the prompt, and
// the program knows it: the message after it starts where the prompt left
// the cursor, with a line end first where the prompt ends without one.
// `keys` is what is typed after the prompt.
inline TerminalCase chunks_typed_ahead(const std::string& name, const std::string& typed_ahead,
                                       const std::string& echoed, const std::string& keys,
                                       const std::string& shown_prompt, const char* why)
{
    const std::string after_prompt = shown_prompt.ends_with('\n') ? "" : "\r\n";
    return {name,
            {{shown_prompt, keys}},
            echoed + shown_prompt + after_prompt + said_at_terminal(why),
            {.typed_ahead = typed_ahead}};
}

// With stdout redirected (`program > file`) the terminal shows no prompt,
// and a message after a number that Ctrl-D sent starts a line of its own
// after that number's echo, also where the number was typed ahead.
// `prompt` is the first prompt as written.
inline TerminalCase number_sent_with_ctrl_d_with_stdout_redirected(const std::string& prompt)
{
    return {"InputEndedAfterNumberSentWithCtrlDWithStdoutRedirected",
            {{prompt, "5" + ctrl_d}, {"", ctrl_d}},
            "5\r\n" + said_at_terminal(input_ended),
            {.stdout_redirected = true}};
}
inline TerminalCase unfinished_number_typed_ahead_with_stdout_redirected(const std::string& prompt)
{
    return {"UnfinishedNumberTypedAheadWithStdoutRedirected",
            {{prompt, ctrl_d + ctrl_d}},
            "5\r\n" + said_at_terminal(input_ended),
            {.typed_ahead = "5", .stdout_redirected = true}};
}

// The rows above, for the program whose first prompt is `prompt`, as
// written, and the suite's own `rows`.
template <std::ranges::range Rows>
std::vector<TerminalCase> with_shared_terminal_rows(const std::string& prompt, const Rows& rows)
{
    const std::string shown_prompt = testing_support::with_crlf(prompt);
    std::vector<TerminalCase> all{std::ranges::begin(rows), std::ranges::end(rows)};
    all.push_back(number_sent_with_ctrl_d(shown_prompt));
    all.push_back(unfinished_line_typed_ahead("UnfinishedNumberTypedAhead", "5", ctrl_d + ctrl_d,
                                              shown_prompt, input_ended));
    all.push_back(unfinished_line_typed_ahead("UnfinishedLetterTypedAhead", "3 x", ctrl_d,
                                              shown_prompt, no_number));
    all.push_back(number_sent_with_ctrl_d_with_stdout_redirected(prompt));
    all.push_back(unfinished_number_typed_ahead_with_stdout_redirected(prompt));
    // A Ctrl-D typed ahead, after a line, is the end of the input, kept for
    // the program; one typed ahead inside a number sends what comes before
    // it, and the number goes on ("3" Ctrl-D "4" is 34).
    all.push_back(chunks_typed_ahead("CtrlDTypedAheadAfterLine", "3\n" + ctrl_d, "3\r\n", "",
                                     shown_prompt, input_ended));
    all.push_back(chunks_typed_ahead("CtrlDTypedAheadInsideNumber", "3" + ctrl_d + "4\n", "34\r\n",
                                     ctrl_d, shown_prompt, input_ended));
    return all;
}

// The tests that every program has.

inline void expect_dialogue(const Dialogue& dialogue)
{
    testing_support::expect_stepwise(program, dialogue.steps, dialogue.out);
}

// A run that meets a hazard, through pipes or at a terminal.
struct HazardRun {
    std::string name;
    testing_support::Stdout stdin_kind;  // pipe or terminal
    testing_support::Hazards hazards;
};

inline void PrintTo(const HazardRun& run, std::ostream* os)
{
    *os << run.name;
}

inline const HazardRun hazard_runs[] = {
    {"NonBlockingPipe", testing_support::Stdout::pipe, {.nonblocking_stdin = true}},
    {"NonBlockingTerminal", testing_support::Stdout::terminal, {.nonblocking_stdin = true}},
    {"InterruptedReadFromPipe", testing_support::Stdout::pipe, {.handler_interrupts_calls = true}},
    {"InterruptedReadAtTerminal",
     testing_support::Stdout::terminal,
     {.handler_interrupts_calls = true}},
    {"InterruptedWriteToFullPipe",
     testing_support::Stdout::pipe,
     {.handler_interrupts_calls = true, .full_stdout = true}},
    {"NonBlockingFullPipe",
     testing_support::Stdout::pipe,
     {.full_stdout = true, .nonblocking_stdout = true}},
};

// Why a hazard cannot be met by this build of the program, or nullptr.
inline const char* hazard_out_of_reach(const HazardRun& run)
{
    const bool windows = program.platform == testing_support::Platform::windows;
    if (run.hazards.handler_interrupts_calls && windows) {
        return "a Windows program has no signal handlers to interrupt its reads";
    }
    if (run.hazards.handler_interrupts_calls && !program.takes_preloaded_libraries()) {
        return "the program is linked statically or run by an emulator: it loads no preloaded "
               "library to install the handler";
    }
    if (run.stdin_kind == testing_support::Stdout::terminal && windows) {
        return "a Windows program reads a console, not a terminal";
    }
    return nullptr;
}

// The dialogue goes on as if nothing had happened: each prompt arrives and
// the result is the same, also when stdin is non-blocking, or when a
// signal whose handler does not restart system calls interrupts every read.
inline void expect_dialogue_rides_out(const Dialogue& dialogue, const HazardRun& run)
{
    if (const char* why = hazard_out_of_reach(run)) {
        GTEST_SKIP() << why;
    }
    const bool at_terminal = run.stdin_kind == testing_support::Stdout::terminal;
    std::vector<testing_support::Step> steps;
    std::string prompts;
    std::string shown;
    for (const testing_support::Step& step : dialogue.steps) {
        const std::string prompt =
            at_terminal ? testing_support::with_crlf(step.prompt) : program.written(step.prompt);
        steps.push_back({prompt, step.input, run.hazards.handler_interrupts_calls ? SIGWINCH : 0});
        prompts += step.prompt;
        shown += prompt + testing_support::with_crlf(step.input);
    }
    const std::string result = dialogue.out.substr(prompts.size());
    const std::string out =
        at_terminal ? shown + testing_support::with_crlf(result) : program.written(dialogue.out);
    const testing_support::Outcome got =
        testing_support::run_stepwise(program, steps, run.stdin_kind, {}, run.hazards);
    EXPECT_EQ(got.stalled_at, "");
    EXPECT_EQ(got.out, out);
    EXPECT_EQ(got.err, "");
    EXPECT_EQ(got.status, 0);
}

// Why a run at a Unix terminal cannot be made with this build, or nullptr.
inline const char* terminal_out_of_reach()
{
    return program.platform == testing_support::Platform::windows
               ? "a Windows program reads a console, not a terminal"
               : nullptr;
}

// The program takes from a terminal only the lines that it reads: a line
// that follows the exercise is left for the next reader, the shell, say,
// whether it was typed before the program started or pasted at its first
// prompt with the exercise.
inline void expect_next_line_left_for_the_next_reader(const Dialogue& dialogue)
{
    if (const char* why = terminal_out_of_reach()) {
        GTEST_SKIP() << why;
    }
    std::string exercise;
    for (const testing_support::Step& step : dialogue.steps) {
        exercise += step.input;
    }
    const std::string next = "echo NEXT\n";
    const std::string first_prompt = testing_support::with_crlf(dialogue.steps.front().prompt);
    const testing_support::Outcome typed_ahead = testing_support::run_stepwise(
        program, {{first_prompt, ""}}, testing_support::Stdout::terminal,
        {.typed_ahead = exercise + next});
    EXPECT_EQ(typed_ahead.status, 0) << ::testing::PrintToString(typed_ahead);
    EXPECT_EQ(typed_ahead.unread, next);
    const testing_support::Outcome pasted = testing_support::run_stepwise(
        program, {{first_prompt, exercise + next}}, testing_support::Stdout::terminal);
    EXPECT_EQ(pasted.status, 0) << ::testing::PrintToString(pasted);
    EXPECT_EQ(pasted.unread, next);
}

// The terminal's settings as they were after each signal that ends the
// program, at the moments after `prompt` (or after the start, where it is
// empty) that are worth a try.
inline void expect_terminal_settings_kept_at_signals_after(const std::string& prompt)
{
    using std::chrono::microseconds;
    for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGKILL}) {
        for (const microseconds after : {microseconds{0}, microseconds{300}, microseconds{3000}}) {
            const testing_support::Outcome got =
                testing_support::run_signalled_at_terminal(program, signal, after, prompt);
            EXPECT_TRUE(got.settings_kept)
                << "signal " << signal << ", " << after.count() << " us after "
                << (prompt.empty() ? "the start" : "the prompt");
        }
    }
}

// The program never changes the terminal's settings, not even for a
// moment (a preloaded tcsetattr would end it), so a signal that ends it at
// any moment leaves them as they were: as it starts, a moment later, and
// while it waits at its prompt.
inline void expect_terminal_settings_kept_at_any_signal(const Dialogue& dialogue)
{
    if (const char* why = terminal_out_of_reach()) {
        GTEST_SKIP() << why;
    }
    std::vector<testing_support::Step> steps;
    for (const testing_support::Step& step : dialogue.steps) {
        steps.push_back({testing_support::with_crlf(step.prompt), step.input});
    }
    // A launcher (Node.js's for WebAssembly) may set its terminal's modes
    // itself, and restores them: the guard is for a program that runs on
    // its own, and loads it.
    const testing_support::Outcome guarded =
        testing_support::run_stepwise(program, steps, testing_support::Stdout::terminal,
                                      {.settings_guarded = program.takes_preloaded_libraries()});
    EXPECT_EQ(guarded.status, 0) << ::testing::PrintToString(guarded);
    const std::string first_prompt = testing_support::with_crlf(dialogue.steps.front().prompt);
    for (const std::string& prompt : {std::string{}, first_prompt}) {
        expect_terminal_settings_kept_at_signals_after(prompt);
    }
}

// A reader that closes the pipe after the prompt, as `head -c 4` may, loses
// the result: the program is ended by SIGPIPE, as Unix programs are, or
// where nothing ends it (Windows, Node.js) says that the write failed.
inline void expect_closed_pipe_is_a_failure(const Dialogue& dialogue)
{
    std::vector<testing_support::Step> steps;
    for (const testing_support::Step& step : dialogue.steps) {
        steps.push_back({program.written(step.prompt), step.input});
    }
    steps.back().close_stdout = true;
    const bool ended_by_signal = program.platform == testing_support::Platform::unix_like;
    const std::string err =
        ended_by_signal ? "" : program.written(said(console::texts::write_failed) + "\n");
    const testing_support::Outcome got = testing_support::run_stepwise(program, steps);
    EXPECT_EQ(got.stalled_at, "");
    EXPECT_EQ(got.err, err);
    EXPECT_EQ(got.status, ended_by_signal ? 128 + SIGPIPE : 1);
}

// Ctrl-C (SIGINT, or on Windows the console's Ctrl-C event) while the
// program waits at its first prompt ends it with a failure status: the
// signal's, 128 + 2 in the shell, or Windows' STATUS_CONTROL_C_EXIT, of
// which the low byte reaches a Unix parent.
inline void expect_interrupt_is_a_failure(const Dialogue& dialogue)
{
    const std::string prompt = program.written(dialogue.steps.front().prompt);
    const testing_support::Outcome got =
        testing_support::run_stepwise(program, {{prompt, "", SIGINT}});
    constexpr int control_c_exit = 0xC000013A & 0xFF;
    EXPECT_EQ(got.stalled_at, "");
    EXPECT_EQ(got.out, prompt);
    EXPECT_EQ(got.err, "");
    EXPECT_EQ(got.status, program.platform == testing_support::Platform::windows ? control_c_exit
                                                                                 : 128 + SIGINT);
}

// A prompt that cannot be written ends the program before it reads: the
// bad input after it is never looked at.
inline void expect_unwritten_prompt_is_an_error()
{
    testing_support::expect_write_failure(program, PROGRAM_NAME, "x\n",
                                          testing_support::Stdout::dev_full);
}

template <typename InputDrawer>
void expect_full_disk_is_an_error(InputDrawer any_input)
{
    std::mt19937 random{testing_support::seed};
    testing_support::expect_write_failure(program, PROGRAM_NAME, any_input(random),
                                          testing_support::Stdout::dev_full);
}

// Past a file-size limit a program is ended by SIGXFSZ, with no message,
// 128 + 25 in the shell, as Unix programs are, and the WebAssembly
// launcher ends with the same status.
inline void expect_file_size_limit_ends_the_program()
{
    if (program.platform == testing_support::Platform::windows) {
        GTEST_SKIP() << "a file-size limit is a Unix process's, which Windows does not have";
    }
    std::mt19937 random{testing_support::seed};
    const testing_support::Outcome got = testing_support::run(
        program, testing_support::any_pair(random), testing_support::Stdout::size_limited);
    EXPECT_EQ(got.err, "");
    EXPECT_EQ(got.status, 128 + SIGXFSZ);
}

inline void expect_closed_stdout_is_an_error(const Dialogue& dialogue)
{
    if (program.platform == testing_support::Platform::webassembly) {
        GTEST_SKIP() << "Node.js reopens a closed stdout before the program starts, so the "
                        "program never sees it closed";
    }
    std::string input;
    for (const testing_support::Step& step : dialogue.steps) {
        input += step.input;
    }
    testing_support::expect_write_failure(program, PROGRAM_NAME, input,
                                          testing_support::Stdout::closed);
}

}  // namespace suite

// Names the suite's tests and registers them with the shared ones, from
// the suite's definitions in namespace suite (above).
#define PROGRAM_SUITE(Suite, Table, AtTerminal)                                                 \
    static_assert(suite::Definitions<decltype(suite::cases), decltype(suite::terminal_cases),   \
                                     decltype(&suite::any_input), decltype(suite::dialogue)>,   \
                  "a suite defines cases, terminal_cases, any_input and dialogue in namespace " \
                  "suite, as program_suite.hpp says");                                          \
                                                                                                \
    /* The class names are names: no parentheses. */                                            \
    class Table /* NOLINT(bugprone-macro-parentheses) */                                        \
        : public ::testing::TestWithParam<testing_support::Case> {};                            \
    TEST_P(Table, PrintsExactly)                                                                \
    {                                                                                           \
        testing_support::expect_run(suite::program, GetParam());                                \
    }                                                                                           \
    INSTANTIATE_TEST_SUITE_P(Cases, Table, ::testing::ValuesIn(suite::cases),                   \
                             testing_support::CaseName{});                                      \
                                                                                                \
    /* Every terminal row fails with a message that must start a line. */                       \
    class AtTerminal /* NOLINT(bugprone-macro-parentheses) */                                   \
        : public ::testing::TestWithParam<testing_support::TerminalCase> {};                    \
    TEST_P(AtTerminal, MessageStandsOnItsOwnLine)                                               \
    {                                                                                           \
        testing_support::expect_at_terminal(suite::program, GetParam(), 1);                     \
    }                                                                                           \
    INSTANTIATE_TEST_SUITE_P(Cases, AtTerminal,                                                 \
                             ::testing::ValuesIn(suite::with_shared_terminal_rows(              \
                                 suite::dialogue.steps.front().prompt, suite::terminal_cases)), \
                             testing_support::CaseName{});                                      \
                                                                                                \
    TEST(Suite, EachPromptArrivesBeforeItsInputIsSent)                                          \
    {                                                                                           \
        suite::expect_dialogue(suite::dialogue);                                                \
    }                                                                                           \
    class Suite##Hazard : public ::testing::TestWithParam<suite::HazardRun> {};                 \
    TEST_P(Suite##Hazard, DialogueGoesOn)                                                       \
    {                                                                                           \
        suite::expect_dialogue_rides_out(suite::dialogue, GetParam());                          \
    }                                                                                           \
    INSTANTIATE_TEST_SUITE_P(Runs, Suite##Hazard, ::testing::ValuesIn(suite::hazard_runs),      \
                             testing_support::CaseName{});                                      \
    TEST(Suite, NextLineIsLeftForTheNextReader)                                                 \
    {                                                                                           \
        suite::expect_next_line_left_for_the_next_reader(suite::dialogue);                      \
    }                                                                                           \
    TEST(Suite, TerminalSettingsStayAtAnySignal)                                                \
    {                                                                                           \
        suite::expect_terminal_settings_kept_at_any_signal(suite::dialogue);                    \
    }                                                                                           \
    TEST(Suite, ClosedPipeIsAFailure)                                                           \
    {                                                                                           \
        suite::expect_closed_pipe_is_a_failure(suite::dialogue);                                \
    }                                                                                           \
    TEST(Suite, InterruptAtPromptIsAFailure)                                                    \
    {                                                                                           \
        suite::expect_interrupt_is_a_failure(suite::dialogue);                                  \
    }                                                                                           \
    TEST(Suite, UnwrittenPromptIsAnErrorBeforeAnyRead)                                          \
    {                                                                                           \
        suite::expect_unwritten_prompt_is_an_error();                                           \
    }                                                                                           \
    TEST(Suite, FullDiskIsAnError)                                                              \
    {                                                                                           \
        suite::expect_full_disk_is_an_error(suite::any_input);                                  \
    }                                                                                           \
    TEST(Suite, FileSizeLimitEndsTheProgram)                                                    \
    {                                                                                           \
        suite::expect_file_size_limit_ends_the_program();                                       \
    }                                                                                           \
    TEST(Suite, ClosedStdoutIsAnError)                                                          \
    {                                                                                           \
        suite::expect_closed_stdout_is_an_error(suite::dialogue);                               \
    }                                                                                           \
    /* Another build prints what the build here prints: ctest runs it only */                   \
    /* when the environment names another build (build_under_test.cmake). */                    \
    TEST(Suite, PrintsTheDigitsOfTheBuildHere)                                                  \
    {                                                                                           \
        testing_support::expect_digits_of_build_here(                                           \
            suite::program, testing_support::built_here(PROGRAM_PATH), suite::any_input, 100);  \
    }                                                                                           \
    static_assert(true)
