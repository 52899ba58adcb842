// The dialogue as it happens: each input sent only after its prompt has
// arrived, through a pipe or at a terminal, and output that cannot be
// written.
#pragma once

#include "run_program.hpp"
#include "texts.hpp"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace testing_support {

// The dialogue works when each input is sent only after its prompt has
// come through the pipe.
inline void expect_stepwise(const Executable& program, std::vector<Step> steps,
                            const std::string& out)
{
    for (Step& step : steps) {
        step.prompt = program.written(step.prompt);
    }
    const Outcome got = run_stepwise(program, steps);
    EXPECT_EQ(got.stalled_at, "");
    EXPECT_EQ(got.out, program.written(out));
    EXPECT_EQ(got.status, 0);
}

// What the user types at a terminal to end the input (VEOF).
inline const std::string ctrl_d = "\x04";

// A dialogue at a terminal: what is typed, each input after the text it
// waits for, and all that the terminal then shows, the echo of the input
// and any message included, with each line end as "\r\n"; and how the
// terminal stands when the program starts (typed-ahead keys, echo, stdout
// redirected: then the steps wait for what stdout gets).
struct TerminalCase {
    std::string name;
    std::vector<Step> typed;
    std::string shown;
    TerminalSetup setup = {};
};

inline void PrintTo(const TerminalCase& c, std::ostream* os)
{
    *os << c.name;
}

inline void expect_at_terminal(const Executable& program, const TerminalCase& c, int status)
{
    if (program.platform == Platform::windows) {
        GTEST_SKIP() << "a Windows console ends its input with Ctrl-Z and Enter";
    }
    if (program.platform == Platform::webassembly &&
        (!c.setup.typed_ahead.empty() || !c.setup.echo)) {
        GTEST_SKIP() << "under Node.js a WASI program can tell neither what the terminal holds "
                        "nor whether it echoes";
    }
    const Outcome got = run_stepwise(program, c.typed, Stdout::terminal, c.setup);
    EXPECT_EQ(got.stalled_at, "");
    EXPECT_EQ(c.setup.stdout_redirected ? got.err : got.out, c.shown);
    EXPECT_EQ(got.status, status);
}

// A program whose stdout cannot be written says so and fails.
inline void expect_write_failure(const Executable& program, const std::string& name,
                                 const std::string& input, Stdout where)
{
    const Outcome got = run(program, input, where);
    EXPECT_EQ(got.err, program.written(name + ": " + console::texts::write_failed + "\n"));
    EXPECT_EQ(got.status, 1);
}

}  // namespace testing_support
