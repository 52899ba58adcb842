// The shared pair reader on its own: what it gives and, as important for a
// dialogue that reads twice, exactly how much of the input it consumes.

#include "int_pair.hpp"

#include "table.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

namespace {

using console::ReadStatus;

// One input and what the reader must make of it. The two numbers are compared only when the status
// is ok, so the zeros in the other rows are fillers.
struct Case {
    std::string name;
    std::string input;
    ReadStatus status;
    std::int32_t first;
    std::int32_t second;
    std::string rest;  // what is left unread
};

// GoogleTest finds this overload through the argument's namespace and prints the name in place of
// the raw bytes of the row.
void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.name;
}

// A number's digits are read to their end even when it is too large: 2147483648 is one past
// INT32_MAX, and only " 1" stays unread. A bad character right after the digits outweighs the
// range, so 99999999999x is not_a_number and not out_of_range.
const Case cases[] = {
    {"StopsAfterLastDigit", "3 4\n5 6", ReadStatus::ok, 3, 4, "\n5 6"},
    {"SignStartsNextNumber", "3-4-5", ReadStatus::ok, 3, -4, "-5"},
    {"IgnoresWhatFollowsWhiteSpace", "3 4 x", ReadStatus::ok, 3, 4, " x"},
    {"Extremes", "-2147483648 2147483647", ReadStatus::ok, INT32_MIN, INT32_MAX, ""},
    {"LongRunOfZeros", std::string(40, '0') + "1 -" + std::string(40, '0'), ReadStatus::ok, 1, 0,
     ""},
    {"EndsBeforeSecond", "3 ", ReadStatus::end_of_input, 0, 0, ""},
    {"SignAtEnd", "3 -", ReadStatus::end_of_input, 0, 0, ""},
    {"LeavesLetterUnread", "3 x REST", ReadStatus::not_a_number, 0, 0, "x REST"},
    {"DoubleSign", "--3 4", ReadStatus::not_a_number, 0, 0, "-3 4"},
    {"HexPrefix", "0x10 4", ReadStatus::not_a_number, 0, 0, "x10 4"},
    {"DecimalFirst", "1.5 2", ReadStatus::not_a_number, 0, 0, ".5 2"},
    {"DecimalSecond", "3 4.5", ReadStatus::not_a_number, 0, 0, ".5"},
    {"ExponentSecond", "3 4e5", ReadStatus::not_a_number, 0, 0, "e5"},
    {"LettersAfterSecond", "12\n-7x", ReadStatus::not_a_number, 0, 0, "x"},
    {"CommaAfterSecond", "3 4,", ReadStatus::not_a_number, 0, 0, ","},
    {"HexSecond", "3 0x10", ReadStatus::not_a_number, 0, 0, "x10"},
    {"PointAtEnd", "-7 12.", ReadStatus::not_a_number, 0, 0, "."},
    {"LetterAfterLongNumber", "99999999999x 1", ReadStatus::not_a_number, 0, 0, "x 1"},
    {"PastMaximum", "2147483648 1", ReadStatus::out_of_range, 0, 0, " 1"},
    {"PastMinimum", "1 -2147483649", ReadStatus::out_of_range, 0, 0, ""},
    {"TwentyDigits", "99999999999999999999 1", ReadStatus::out_of_range, 0, 0, " 1"},
};

// Everything `in` still holds.
std::string unread(std::FILE* in)
{
    std::string rest;
    // An int keeps EOF apart from a 0xFF byte. The loop uses the stream up, so it has to come
    // after the reader's call.
    for (int ch = std::getc(in); ch != EOF; ch = std::getc(in)) {
        rest += static_cast<char>(ch);
    }
    return rest;
}

class ReadIntPairTest : public ::testing::TestWithParam<Case> {};

TEST_P(ReadIntPairTest, ReadsAndStopsWhereItShould)
{
    const Case& c = GetParam();
    // fmemopen works on this memory without copying it and takes a non-const pointer. Declared
    // before the stream, the buffer is destroyed only after the stream is closed.
    std::string buffer = c.input;
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> in{
        fmemopen(buffer.data(), buffer.size(), "r"), &std::fclose};
    ASSERT_NE(in, nullptr);

    console::FileInput input{in.get()};
    const console::PairRead got = console::read_int_pair(input);
    ASSERT_EQ(got.status, c.status);
    if (c.status == ReadStatus::ok) {
        EXPECT_EQ(got.pair.first, c.first);
        EXPECT_EQ(got.pair.second, c.second);
    }
    // Checked after failed reads too: "3 x REST" must still hold its x.
    EXPECT_EQ(unread(in.get()), c.rest);
}

INSTANTIATE_TEST_SUITE_P(Cases, ReadIntPairTest, ::testing::ValuesIn(cases),
                         testing_support::CaseName{});

// A stream that fails is reported as such, not as the end of the input.
TEST(ReadIntPair, ReportsAFailingStream)
{
    // Reading a directory fails with EISDIR.
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> in{std::fopen("/", "r"), &std::fclose};
    ASSERT_NE(in, nullptr);
    console::FileInput input{in.get()};
    // getc returns EOF for a failure and for the end alike; only the stream's error flag tells
    // them apart.
    EXPECT_EQ(console::read_int_pair(input).status, ReadStatus::read_error);
}

}  // namespace
