// Fuzzes the pair reader against a plain reference written here from the
// rules of the format: skip white space, an optional sign, digits that end
// at white space, a sign or the end, the value as std::from_chars spells
// it, and the stream left after the last digit, or at the offending
// character of a failure.

#include "int_pair.hpp"

#include <array>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <system_error>

namespace {

using console::ReadStatus;

struct Expected {
    ReadStatus status = ReadStatus::ok;
    std::array<std::int32_t, 2> values{};
    std::size_t end = 0;  // how many characters the read consumes
};

bool is_space(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool is_digit(char c)
{
    return c >= '0' && c <= '9';
}

bool is_sign(char c)
{
    return c == '+' || c == '-';
}

Expected reference(const std::string& text)
{
    Expected expected;
    std::size_t pos = 0;
    for (std::int32_t& value : expected.values) {
        while (pos < text.size() && is_space(text[pos])) {
            ++pos;
        }
        std::size_t digits = pos;
        if (digits < text.size() && is_sign(text[digits])) {
            ++digits;
        }
        if (digits == text.size()) {
            expected.status = ReadStatus::end_of_input;
            expected.end = digits;
            return expected;
        }
        if (!is_digit(text[digits])) {
            expected.status = ReadStatus::not_a_number;
            expected.end = digits;
            return expected;
        }
        std::size_t end = digits;
        while (end < text.size() && is_digit(text[end])) {
            ++end;
        }
        if (end < text.size() && !is_space(text[end]) && !is_sign(text[end])) {
            expected.status = ReadStatus::not_a_number;
            expected.end = end;
            return expected;
        }
        // from_chars takes a minus sign but not a plus sign.
        const std::size_t from = text[pos] == '+' ? pos + 1 : pos;
        const auto [stop, error] = std::from_chars(text.data() + from, text.data() + end, value);
        if (error == std::errc::result_out_of_range) {
            expected.status = ReadStatus::out_of_range;
            expected.end = end;
            return expected;
        }
        if (error != std::errc{} || stop != text.data() + end) {
            std::abort();  // the reference itself is wrong
        }
        pos = end;
    }
    expected.end = pos;
    return expected;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0) {
        return 0;  // fmemopen needs at least one byte
    }
    std::string text(reinterpret_cast<const char*>(data), size);
    std::string buffer = text;
    std::FILE* in = fmemopen(buffer.data(), buffer.size(), "r");
    if (in == nullptr) {
        std::abort();
    }

    console::FileInput input{in};
    const console::PairRead got = console::read_int_pair(input);
    std::size_t unread = 0;
    while (std::getc(in) != EOF) {
        ++unread;
    }
    std::fclose(in);

    const Expected expected = reference(text);
    if (got.status != expected.status) {
        std::fprintf(stderr, "status %d, expected %d\n", static_cast<int>(got.status),
                     static_cast<int>(expected.status));
        std::abort();
    }
    if (size - unread != expected.end ||
        (got.status == ReadStatus::ok &&
         (got.pair.first != expected.values[0] || got.pair.second != expected.values[1]))) {
        std::fprintf(stderr, "read %d %d consuming %zu, expected %d %d consuming %zu\n",
                     got.pair.first, got.pair.second, size - unread, expected.values[0],
                     expected.values[1], expected.end);
        std::abort();
    }
    return 0;
}
