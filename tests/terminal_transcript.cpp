// What a program's dialogue looks like at a terminal, for the browser tests
// of the web page, which compare the page's terminal with it:
//
//   terminal_transcript PROGRAM INPUT...
//
// Runs PROGRAM at a pseudo-terminal and types each INPUT, keys as bytes
// ("\n" for Enter, "\x04" for Ctrl-D, "\x7f" for Backspace), after the
// program's next prompt has arrived; once all its prompts have, at once.
// Writes everything that the terminal showed, the echo of the input
// included, to stdout, and exits with the program's status.
#include "run_program.hpp"
#include "texts.hpp"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fputs("usage: terminal_transcript PROGRAM INPUT...\n", stderr);
        return 2;
    }
    const std::string path = argv[1];
    const std::string name = std::filesystem::path{path}.stem().string();
    const auto* const known = std::ranges::find(console::texts::prompts_of, name,
                                                &console::texts::ProgramPrompts::program);
    if (known == std::end(console::texts::prompts_of)) {
        std::fprintf(stderr, "terminal_transcript: %s is none of the programs\n", path.c_str());
        return 2;
    }
    std::vector<testing_support::Step> steps;
    for (int i = 2; i < argc; ++i) {
        const std::size_t index = steps.size();
        const char* prompt = index < known->prompts.size() ? known->prompts.at(index) : nullptr;
        steps.push_back({prompt == nullptr ? "" : testing_support::with_crlf(prompt), argv[i]});
    }
    const testing_support::Outcome outcome = testing_support::run_stepwise(
        testing_support::built_here(path), steps, testing_support::Stdout::terminal);
    std::fwrite(outcome.out.data(), 1, outcome.out.size(), stdout);
    if (!outcome.stalled_at.empty() || outcome.timed_out) {
        std::fprintf(stderr, "terminal_transcript: the program did not come to %s\n",
                     outcome.stalled_at.empty() ? "an end" : "its next prompt");
        return 125;
    }
    return outcome.status;
}
