// Reading a pair of decimal integers the way the conversion "%d %d" reads
// them, but with every failure reported instead of left undefined.
#pragma once

#include <cstdint>
#include <cstdio>

namespace console {

enum class ReadStatus {
    ok,
    end_of_input,  // the input ended before a number started
    not_a_number,  // something other than a number stands where one should start
    out_of_range,  // the number does not fit in a 32-bit signed integer
    read_error,    // the stream reported an error
};

struct IntPair {
    std::int32_t first;
    std::int32_t second;
};

struct PairRead {
    ReadStatus status;
    IntPair pair;  // meaningful only when status is ok
};

// Reads two integers from `in`.  White space, line ends included, is
// skipped before each number; a number is an optional sign followed by one
// or more decimal digits.  The stream is read one character at a time and
// left just after the last digit of the second number, so nothing that
// follows is consumed.  Reading stops at the first failure.
PairRead read_int_pair(std::FILE* in);

}  // namespace console
