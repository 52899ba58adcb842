// Reading a pair of decimal integers the way the conversion "%d %d" reads
// them, but with every failure reported instead of left undefined, and
// with a number that runs on into other characters (4.5, 7f, 0x10) taken
// for what it is: not an integer.
#pragma once

#include <cstdint>
#include <cstdio>

namespace console {

enum class ReadStatus {
    ok,
    end_of_input,  // the input ended before a number started
    not_a_number,  // something other than an integer stands where one should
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

// Where the reader takes its characters from, one at a time.
class Input {
public:
    Input() = default;
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;
    virtual ~Input() = default;

    // The next byte as an unsigned char, or EOF at the end of the input or
    // when reading fails.
    virtual int next() = 0;
    // Makes `c`, the byte that next() gave last, the next one again.
    virtual void put_back(int c) = 0;
    // Whether the EOF that next() gave was a read error.
    [[nodiscard]] virtual bool failed() const = 0;
};

// A stdio stream as an Input.
class FileInput final : public Input {
public:
    explicit FileInput(std::FILE* stream) : stream_{stream} {}

    int next() override { return std::getc(stream_); }
    void put_back(int c) override { std::ungetc(c, stream_); }
    [[nodiscard]] bool failed() const override { return std::ferror(stream_) != 0; }

private:
    std::FILE* stream_;
};

// Reads two integers from `in`.  White space, line ends included, is
// skipped before each number.  A number is an optional sign and one or more
// decimal digits, and ends at white space, at a sign (which starts the next
// number: 3-4 is 3 and -4) or at the end of the input; any other character
// right after its digits makes it no integer.  The input is left just after
// the last digit of the second number, so nothing that follows is consumed;
// on a failure the offending character, if any, is left unread.
PairRead read_int_pair(Input& in);

}  // namespace console
