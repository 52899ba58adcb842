/*
 * Gathers pieces in one fixed buffer, which flush() empties on request or to make room for the
 * next.
 */
#include "output.hpp"

#include "platform.hpp"

#include <cstdio>

namespace console {

void Output::write(std::string_view text)
{
    if (text.size() > kept_.size() - size_ && !flush()) {
        return;
    }
    if (text.size() > kept_.size()) {
        failed_ = true;
        return;
    }
    text.copy(kept_.data() + size_, text.size());
    size_ += text.size();
}

void Output::print(const char* format, std::va_list arguments)
{
    // The first vsnprintf consumes arguments; a second attempt needs this copy.
    std::va_list again;
    va_copy(again, arguments);
    const int written =
        std::vsnprintf(kept_.data() + size_, kept_.size() - size_, format, arguments);
    const auto length = static_cast<std::size_t>(written);
    // Strictly less, as the closing null takes a byte: 4095 characters fit an empty buffer, 4096
    // do not.
    if (written >= 0 && length < kept_.size() - size_) {
        size_ += length;
    } else if (written >= 0 && length < kept_.size() && flush()) {
        // Too long for the room left: written again after what came
        // before it has gone.
        std::vsnprintf(kept_.data(), kept_.size(), format, again);
        size_ = length;
    } else {
        failed_ = true;
    }
    va_end(again);
}

bool Output::flush()
{
    // Once failed_ is set, write_all is skipped, so later text is dropped and the result stays
    // false.
    failed_ = failed_ || !platform::write_all(platform::standard_output, kept_.data(), size_);
    size_ = 0;
    return !failed_;
}

}  // namespace console
