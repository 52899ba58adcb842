// Table-driven tests of a whole program: one row is one run, with its
// input and the exact stdout, stderr and exit status it must give.
#pragma once

#include "run_program.hpp"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>

namespace testing_support {

struct Case {
    std::string name;
    std::string input;
    std::string out;  // everything on stdout, prompts included
    std::string err;
    int status;
};

// A row is shown by its name, when a test of it fails.
inline void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.name;
}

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

inline void expect_run(const Executable& program, const Case& c)
{
    const Outcome got = run(program, c.input);
    EXPECT_FALSE(got.timed_out);
    EXPECT_EQ(got.out, program.written(c.out));
    EXPECT_EQ(got.err, program.written(c.err));
    EXPECT_EQ(got.status, c.status);
}

}  // namespace testing_support
