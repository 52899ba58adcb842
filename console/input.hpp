// Standard input as the dialogue reads it, each a CharInput (int_pair.hpp)
// that also tells what the terminal showed of it: from the terminal that
// stderr, where a message would go, shows on, the terminal reader; from
// anything else, the stdio reader.  Either way a read that a signal
// interrupted is made again, and a non-blocking stdin is waited for, as a
// blocking one.
#pragma once

#include "int_pair.hpp"
#include "platform.hpp"

#include <array>
#include <cstddef>

namespace console {

// What the terminal that stderr shows on showed of the input read since
// the latest prompt: nothing, or an echo that ended a line or that left
// the cursor after text.
enum class Echo { none, ended_line, mid_line };

// Stdin through stdio, which leaves a file's position just past what the
// program read.  Nothing that it reads shows where a message would go.
class StdioInput {
public:
    int next();
    void put_back(int c) { file_.put_back(c); }
    [[nodiscard]] bool failed() const { return file_.failed(); }

    void before_prompt() {}
    [[nodiscard]] static Echo echo_since_prompt() { return Echo::none; }

private:
    FileInput file_{stdin};
};

// Stdin at the terminal that stderr shows on, read with read(2), one chunk
// as the terminal delivers it (a line, or the text that Ctrl-D sent) at a
// time, so that the program knows what the terminal echoed after the
// latest prompt and where that echo left the cursor.
class TerminalInput {
public:
    int next();
    void put_back(int c) { put_back_ = c; }
    [[nodiscard]] bool failed() const { return failed_; }

    // To be called just before a prompt is written.  Whatever the terminal
    // holds then was typed ahead and echoed before the prompt, and a
    // terminal whose echo is off shows none of it.  (Asked after the
    // prompt, the terminal would count input typed after the prompt
    // appeared, had the program been slow to ask.)
    void before_prompt();
    [[nodiscard]] Echo echo_since_prompt() const { return echo_since_prompt_; }

private:
    void note_echo();

    bool ended_ = false;  // the terminal gave the end of the input, or an error
    bool failed_ = false;
    int put_back_ = EOF;  // none
    std::size_t size_ = 0;
    std::size_t pos_ = 0;
    std::size_t typed_ahead_ = 0;  // bytes the terminal held before the prompt, not yet read
    platform::Shown shown_ = platform::Shown::everything;
    Echo echo_since_prompt_ = Echo::none;
    std::array<unsigned char, 4096> buffer_{};  // a terminal line is at most 4096 bytes
};

}  // namespace console
