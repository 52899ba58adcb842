#include "int_pair.hpp"

namespace console {
namespace {

struct IntRead {
    ReadStatus status;
    std::int32_t value;
};

bool is_digit(int c)
{
    return c >= '0' && c <= '9';
}

// White space as isspace() gives it in the "C" locale, the only one the
// programs run in.
bool is_space(int c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

bool is_sign(int c)
{
    return c == '-' || c == '+';
}

// What `c`, where a number should start or go on, says; `c` is left
// unread.
ReadStatus failure_at(Input& in, int c)
{
    if (c != EOF) {
        in.put_back(c);
        return ReadStatus::not_a_number;
    }
    return in.failed() ? ReadStatus::read_error : ReadStatus::end_of_input;
}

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

}  // namespace

PairRead read_int_pair(Input& in)
{
    const IntRead first = read_int(in);
    if (first.status != ReadStatus::ok) {
        return {first.status, {}};
    }
    const IntRead second = read_int(in);
    if (second.status != ReadStatus::ok) {
        return {second.status, {}};
    }
    return {ReadStatus::ok, {first.value, second.value}};
}

}  // namespace console
