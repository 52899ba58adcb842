// Reading a pair of decimal integers the way the conversion "%d %d" reads
// them, but with every failure reported instead of left undefined, and
// with a number that runs on into other characters (4.5, 7f, 0x10) taken
// for what it is: not an integer.
#pragma once

#include <concepts>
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

// Where the reader takes its characters from, one at a time: next() gives
// the next byte as an unsigned char, or EOF at the end of the input or when
// reading fails; put_back(c) makes c, the byte that next() gave last, the
// next one again; failed() tells whether that EOF was a read error.
template <typename Source>
concept CharInput = requires(Source& in, const Source& seen, int c)
{
    {
        in.next()
        } -> std::same_as<int>;
    in.put_back(c);
    {
        seen.failed()
        } -> std::same_as<bool>;
};

// A stdio stream as a CharInput.
class FileInput {
public:
    explicit FileInput(std::FILE* stream) : stream_{stream} {}

    int next() { return std::getc(stream_); }
    void put_back(int c) { std::ungetc(c, stream_); }
    [[nodiscard]] bool failed() const { return std::ferror(stream_) != 0; }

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
template <CharInput Input>
PairRead read_int_pair(Input& in);

// How read_int_pair() works.
namespace int_pair_detail {

struct IntRead {
    ReadStatus status;
    std::int32_t value;
};

inline bool is_digit(int c)
{
    return c >= '0' && c <= '9';
}

// White space as isspace() gives it in the "C" locale, the only one the
// programs run in.
inline bool is_space(int c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

inline bool is_sign(int c)
{
    return c == '-' || c == '+';
}

// What `c`, where a number should start or go on, says; `c` is left
// unread.
template <CharInput Input>
ReadStatus failure_at(Input& in, int c)
{
    if (c != EOF) {
        in.put_back(c);
        return ReadStatus::not_a_number;
    }
    return in.failed() ? ReadStatus::read_error : ReadStatus::end_of_input;
}

template <CharInput Input>
IntRead read_int(Input& in)
{
    int c = in.next();
    while (is_space(c)) {
        c = in.next();
    }

    const bool negative = c == '-';
    if (is_sign(c)) {
        c = in.next();
    }
    if (!is_digit(c)) {
        return {failure_at(in, c), 0};
    }

    // The magnitude is gathered in 64 bits and stops growing once it is past
    // every 32-bit value, so that a number of any length is consumed whole
    // without overflowing.
    constexpr std::int64_t limit = std::int64_t{INT32_MAX} + 1;
    std::int64_t magnitude = 0;
    while (is_digit(c)) {
        if (magnitude <= limit) {
            magnitude = magnitude * 10 + (c - '0');
        }
        c = in.next();
    }
    if (c == EOF) {
        if (in.failed()) {
            return {ReadStatus::read_error, 0};
        }
    } else if (is_space(c) || is_sign(c)) {
        in.put_back(c);
    } else {
        return {failure_at(in, c), 0};
    }

    const std::int64_t value = negative ? -magnitude : magnitude;
    if (value < INT32_MIN || value > INT32_MAX) {
        return {ReadStatus::out_of_range, 0};
    }
    return {ReadStatus::ok, static_cast<std::int32_t>(value)};
}

}  // namespace int_pair_detail

template <CharInput Input>
PairRead read_int_pair(Input& in)
{
    const int_pair_detail::IntRead first = int_pair_detail::read_int(in);
    if (first.status != ReadStatus::ok) {
        return {first.status, {}};
    }
    const int_pair_detail::IntRead second = int_pair_detail::read_int(in);
    if (second.status != ReadStatus::ok) {
        return {second.status, {}};
    }
    return {ReadStatus::ok, {first.value, second.value}};
}

}  // namespace console
