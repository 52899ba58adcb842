// Table-driven tests of a whole program: one row is one run, with its
// input and the exact stdout, stderr and exit status it must give.
#pragma once

#include "run_program.hpp"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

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

// Names a parameterised test after the `name` field of its row, so that a
// failure says which row failed.
struct CaseName {
    template <typename Row>
    std::string operator()(const ::testing::TestParamInfo<Row>& row) const
    {
        return row.param.name;
    }
};

inline void expect_run(const std::string& program, const Case& c)
{
    const Outcome got = run(program, c.input);
    EXPECT_FALSE(got.timed_out);
    EXPECT_EQ(got.out, c.out);
    EXPECT_EQ(got.err, c.err);
    EXPECT_EQ(got.status, c.status);
}

// A program whose stdout cannot be written says so and fails.
inline void expect_write_failure(const std::string& program, const std::string& name,
                                 const std::string& input, Stdout where)
{
    const Outcome got = run(program, input, where);
    EXPECT_EQ(got.err, name + ": nelze zapsat na standardni vystup\n");
    EXPECT_EQ(got.status, 1);
}

}  // namespace testing_support
