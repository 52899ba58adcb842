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
    std::va_list again;
    va_copy(again, arguments);
    const int length =
        std::vsnprintf(kept_.data() + size_, kept_.size() - size_, format, arguments);
    if (length < 0) {
        failed_ = true;
    } else if (static_cast<std::size_t>(length) < kept_.size() - size_) {
        size_ += static_cast<std::size_t>(length);
    } else if (flush() && static_cast<std::size_t>(length) < kept_.size()) {
        std::vsnprintf(kept_.data(), kept_.size(), format, again);
        size_ = static_cast<std::size_t>(length);
    } else {
        failed_ = true;
    }
    va_end(again);
}

bool Output::flush()
{
    failed_ = failed_ || !platform::write_all(platform::standard_output, kept_.data(), size_);
    size_ = 0;
    return !failed_;
}

}  // namespace console
