// Reads a program's output piece by piece: literal text that must match
// exactly, and decimal numbers between it.
#pragma once

#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

namespace testing_support {

class Scan {
public:
    explicit Scan(const std::string& text) : text_{text} {}

    // Consumes `expected` when the text goes on with it.
    bool literal(std::string_view expected)
    {
        if (text_.substr(pos_, expected.size()) != expected) {
            return false;
        }
        pos_ += expected.size();
        return true;
    }

    // Consumes a decimal number, as printf writes one.
    std::optional<double> number()
    {
        const char* const start = text_.c_str() + pos_;
        char* end = nullptr;
        const double value = std::strtod(start, &end);
        if (end == start) {
            return std::nullopt;
        }
        pos_ += static_cast<std::size_t>(end - start);
        return value;
    }

    [[nodiscard]] bool at_end() const { return pos_ == text_.size(); }

private:
    const std::string& text_;
    std::size_t pos_ = 0;
};

}  // namespace testing_support
