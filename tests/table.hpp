// Table-driven tests of a whole program: one row is one run, with its
// input and the exact stdout, stderr and exit status it must give.
#pragma once

#include "run_program.hpp"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace testing_support {

struct Case {
    std::string name;
    std::string input;
    std::string out;  // everything on stdout, prompts included
    std::string err;
    int status;
};

inline void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.name;
}

// What the programs say after "name: " when the input is bad.
inline const std::string no_number = "na vstupu neni cele cislo";
inline const std::string input_ended = "vstup skoncil, ocekavano cele cislo";
inline const std::string out_of_range = "cislo je mimo rozsah od -2147483648 do 2147483647";

// Builds the rows of one program's table.  `prompts` is what the program
// writes before its result: a successful row's stdout is the prompts and the
// result, a failing row's the prompts (or as much as was written of them)
// and one line on stderr naming the program.
class Rows {
public:
    Rows(std::string program_name, std::string prompts)
        : program_name_{std::move(program_name)}, prompts_{std::move(prompts)}
    {
    }

    [[nodiscard]] Case ok(std::string name, std::string input, const std::string& result) const
    {
        return {std::move(name), std::move(input), prompts_ + result, "", 0};
    }

    [[nodiscard]] Case fails(std::string name, std::string input, const std::string& why) const
    {
        return fails(std::move(name), std::move(input), prompts_, why);
    }

    [[nodiscard]] Case fails(std::string name, std::string input, std::string shown,
                             const std::string& why) const
    {
        return {std::move(name), std::move(input), std::move(shown),
                program_name_ + ": " + why + "\n", 1};
    }

private:
    std::string program_name_;
    std::string prompts_;
};

// Names a parameterised test after the `name` field of its row, so that a
// failure says which row failed.
struct CaseName {
    template <typename Row>
    std::string operator()(const ::testing::TestParamInfo<Row>& row) const
    {
        return row.param.name;
    }
};

inline void expect_run(const Program& program, const Case& c)
{
    const Outcome got = run(program, c.input);
    EXPECT_FALSE(got.timed_out);
    EXPECT_EQ(got.out, program.written(c.out));
    EXPECT_EQ(got.err, program.written(c.err));
    EXPECT_EQ(got.status, c.status);
}

// The dialogue works when each input is sent only after its prompt has
// come through the pipe.
inline void expect_stepwise(const Program& program, std::vector<Step> steps, const std::string& out)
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

// At a terminal, where the user types each input after its prompt, the
// terminal shows `shown`: the output, the echo of what was typed and any
// message, with each line end as "\r\n".
inline void expect_at_terminal(const Program& program, const std::vector<Step>& steps,
                               const std::string& shown, int status)
{
    if (program.windows) {
        GTEST_SKIP() << "a Windows console ends its input with Ctrl-Z and Enter";
    }
    const Outcome got = run_stepwise(program, steps, Stdout::terminal);
    EXPECT_EQ(got.stalled_at, "");
    EXPECT_EQ(got.out, shown);
    EXPECT_EQ(got.status, status);
}

// A program whose stdout cannot be written says so and fails.
inline void expect_write_failure(const Program& program, const std::string& name,
                                 const std::string& input, Stdout where)
{
    const Outcome got = run(program, input, where);
    EXPECT_EQ(got.err, program.written(name + ": nelze zapsat na standardni vystup\n"));
    EXPECT_EQ(got.status, 1);
}

}  // namespace testing_support
