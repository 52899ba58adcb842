#include "output.hpp"

#include "platform.hpp"

#include <array>
#include <cstdarg>
#include <cstdio>

namespace console {

void Output::write(std::string_view text)
{
    kept_ += text;
}

void Output::print(const char* format, std::va_list arguments)
{
    std::va_list again;
    va_copy(again, arguments);
    std::array<char, 256> piece{};
    const int length = std::vsnprintf(piece.data(), piece.size(), format, arguments);
    if (length < 0) {
        failed_ = true;
    } else if (static_cast<std::size_t>(length) < piece.size()) {
        write({piece.data(), static_cast<std::size_t>(length)});
    } else {
        std::string longer(static_cast<std::size_t>(length) + 1, '\0');
        std::vsnprintf(longer.data(), longer.size(), format, again);
        longer.pop_back();
        write(longer);
    }
    va_end(again);
}

bool Output::flush()
{
    failed_ =
        failed_ || !platform::write_all(platform::standard_output, kept_.data(), kept_.size());
    kept_.clear();
    return !failed_;
}

}  // namespace console
