#include "input.hpp"

#include <algorithm>

namespace console {

int TerminalInput::next()
{
    if (put_back_ != EOF) {
        const int c = put_back_;
        put_back_ = EOF;
        return c;
    }
    if (pos_ == size_) {
        if (ended_) {
            return EOF;  // the end stays the end, as stdio keeps it
        }
        const long got = platform::read_input(buffer_.data(), buffer_.size());
        if (got <= 0) {
            ended_ = true;
            failed_ = got < 0;
            return EOF;
        }
        size_ = static_cast<std::size_t>(got);
        pos_ = 0;
        note_echo();
    }
    return buffer_[pos_++];
}

void TerminalInput::before_prompt()
{
    typed_ahead_ = platform::bytes_waiting();
    shown_ = platform::terminal_echo();
    echo_since_prompt_ = Echo::none;
}

// The chunk just read was echoed before the prompt when the terminal held
// it then; otherwise its echo, if any, now stands after the prompt.
void TerminalInput::note_echo()
{
    if (typed_ahead_ > 0) {
        typed_ahead_ -= std::min(size_, typed_ahead_);
        return;
    }
    using platform::Shown;
    const bool ends_line = buffer_[size_ - 1] == '\n';
    if (shown_ == Shown::everything || (shown_ == Shown::line_ends && ends_line)) {
        echo_since_prompt_ = ends_line ? Echo::ended_line : Echo::mid_line;
    }
}

}  // namespace console
