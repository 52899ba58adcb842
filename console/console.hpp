// The console dialogue the programs share: asking for an integer pair on
// stdin after a prompt on stdout, reporting a failure on a line of its own,
// and finishing stdout so that a lost write is not reported as a success.
#pragma once

#include "int_pair.hpp"

#include <array>
#include <string_view>

namespace console {

// Standard input as the dialogue reads it.  From the terminal that stderr,
// where a message would go, shows on, it is read with read(2), one chunk
// as the terminal delivers it (a line, or the text that Ctrl-D sent) at a
// time, so that the program knows what the terminal echoed after the
// latest prompt and where that echo left the cursor.  From anything else
// it is read through stdio.  Either way a read that a signal interrupted
// is made again, and a non-blocking stdin is waited for, as a blocking one.
class StandardInput {
public:
    StandardInput();

    // A CharInput (int_pair.hpp).
    int next();
    void put_back(int c);
    [[nodiscard]] bool failed() const;

    // To be called just before a prompt is written.  Whatever the terminal
    // holds then was typed ahead and echoed before the prompt, and a
    // terminal whose echo is off shows none of it.  (Asked after the
    // prompt, the terminal would count input typed after the prompt
    // appeared, had the program been slow to ask.)
    void before_prompt();

    // What the terminal showed of the input read since then, after the
    // prompt: nothing, or an echo that ended a line or that left the
    // cursor after text.
    enum class Echo { none, ended_line, mid_line };
    [[nodiscard]] Echo echo_since_prompt() const { return echo_since_prompt_; }

private:
    // Which of the input the terminal echoes.
    enum class Shown { everything, line_ends, nothing };
    static Shown terminal_echo();
    void note_echo();

    int next_from_stdio();

    FileInput file_;
    bool from_terminal_;
    bool ended_ = false;  // the terminal gave the end of the input, or an error
    bool failed_ = false;
    int put_back_ = EOF;  // none
    std::size_t size_ = 0;
    std::size_t pos_ = 0;
    std::size_t typed_ahead_ = 0;  // bytes the terminal held before the prompt, not yet read
    Shown shown_ = Shown::everything;
    Echo echo_since_prompt_ = Echo::none;
    std::array<unsigned char, 4096> buffer_{};  // a terminal line is at most 4096 bytes
};

class Program {
public:
    // On Windows, Ctrl-C and Ctrl-Break end the program with the status
    // STATUS_CONTROL_C_EXIT from here on.
    explicit Program(const char* name);

    // Writes `prompt` and flushes stdout, so that the prompt is visible while
    // the program waits, then reads an integer pair from stdin.  Input that
    // does not give two 32-bit integers ends the program with a message.
    [[nodiscard]] IntPair ask(std::string_view prompt);

    // Flushes and closes stdout; returns the exit status for main, or ends
    // the program with a message when anything written was lost.
    // A program that ends, with its result or a message, in a Windows
    // console window of its own (started by a double click) asks for Enter
    // first, so that the window stays until what it shows has been read.
    [[nodiscard]] int finish() const;

private:
    // Writes "name: message" as one line on stderr and exits with status 1;
    // with a line end first when `after_text` says that the terminal's
    // cursor stands after text, so that the message starts a line.
    [[noreturn]] void fail(const char* message, bool after_text = false) const;

    // Where a console window of its own would close as the program ends:
    // asks for Enter, on a line of its own (`after_text`: the cursor stands
    // after text), and waits for it.
    static void wait_before_window_closes(bool after_text);

    const char* name_;
    bool prompt_shown_;  // stdout shows on the terminal that stderr does
    StandardInput input_;
};

}  // namespace console
