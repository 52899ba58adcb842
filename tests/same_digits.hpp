// Another build of a program, for another platform, must print what the
// build here prints, digit for digit: the digits are the output.
#pragma once

#include "random_inputs.hpp"
#include "run_program.hpp"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace testing_support {

// Runs both builds on `count` inputs that `input` draws and compares
// everything they write.  Nothing to compare when the program under test is
// the build here: ctest then leaves the test out.
template <typename Input>
void expect_digits_of_build_here(const Executable& program, const Executable& here, Input input,
                                 int count)
{
    if (program == here) {
        GTEST_SKIP() << "the program under test is the build here";
    }
    std::mt19937 random{seed};
    for (int i = 0; i < count; ++i) {
        const std::string given = input(random);
        const Outcome expected = run(here, given);
        const Outcome got = run(program, given);
        EXPECT_EQ(got.out, program.written(expected.out)) << given;
        EXPECT_EQ(got.err, program.written(expected.err)) << given;
        EXPECT_EQ(got.status, expected.status) << given;
    }
}

}  // namespace testing_support
