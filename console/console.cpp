#include "console.hpp"

#include "texts.hpp"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#ifndef _WIN32
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#endif
#if !defined(_WIN32) && !defined(__wasi__)
#include <termios.h>
#endif

namespace console {
namespace {

constexpr int standard_input = 0;
constexpr int standard_error = 2;

// The message for a read that failed (any status but ok).
const char* describe(ReadStatus status)
{
    switch (status) {
    case ReadStatus::end_of_input:
        return texts::input_ended;
    case ReadStatus::not_a_number:
        return texts::no_number;
    case ReadStatus::out_of_range:
        return texts::out_of_range;
    case ReadStatus::read_error:
    case ReadStatus::ok:
        break;
    }
    return texts::read_failed;
}

// Whether file descriptor `fd` is the terminal that stdout shows on.  A
// Windows console is never taken for one: it ends its input with Ctrl-Z
// and Enter, which leave the cursor at the start of a line.
bool on_stdout_terminal([[maybe_unused]] int fd)
{
#ifdef _WIN32
    return false;
#else
    struct stat out {};
    struct stat other {};
    return ::isatty(STDOUT_FILENO) != 0 && ::isatty(fd) != 0 && ::fstat(STDOUT_FILENO, &out) == 0 &&
           ::fstat(fd, &other) == 0 && out.st_rdev == other.st_rdev;
#endif
}

// One read(2) from stdin into `buffer`: the count of bytes read, 0 at the
// end of the input, below 0 on an error.  At a terminal in canonical mode
// one read gives one chunk: a line, or what Ctrl-D sent; Ctrl-D at the
// start of a line gives none, the end of the input.
long read_stdin([[maybe_unused]] unsigned char* buffer, [[maybe_unused]] std::size_t size)
{
#ifdef _WIN32
    return -1;  // never called: a Windows console is not read this way
#else
    ssize_t got = 0;
    do {
        got = ::read(standard_input, buffer, size);
    } while (got < 0 && errno == EINTR);
    return got;
#endif
}

// How many bytes the terminal on stdin holds that no read has taken yet:
// in canonical mode those of the complete lines (and of what Ctrl-D sent).
// 0 where that cannot be told.  (Under WASI, FIONREAD asks the host, with
// poll_oneoff.)
std::size_t bytes_waiting()
{
#ifdef _WIN32
    return 0;
#else
    int count = 0;
    return ::ioctl(standard_input, FIONREAD, &count) == 0 && count > 0
               ? static_cast<std::size_t>(count)
               : 0;
#endif
}

}  // namespace

// Everything with ECHO, only the line ends with ECHONL alone in canonical
// mode, else nothing.  WASI has no terminal settings; its terminals echo.
StandardInput::Shown StandardInput::terminal_echo()
{
#if defined(_WIN32) || defined(__wasi__)
    return Shown::everything;
#else
    termios settings{};
    if (::tcgetattr(standard_input, &settings) != 0 || (settings.c_lflag & ECHO) != 0) {
        return Shown::everything;
    }
    const tcflag_t echo_line_ends = ECHONL | ICANON;
    return (settings.c_lflag & echo_line_ends) == echo_line_ends ? Shown::line_ends
                                                                 : Shown::nothing;
#endif
}

StandardInput::StandardInput() : file_{stdin}, from_terminal_{on_stdout_terminal(standard_input)} {}

int StandardInput::next()
{
    if (!from_terminal_) {
        return file_.next();
    }
    if (put_back_ != EOF) {
        const int c = put_back_;
        put_back_ = EOF;
        return c;
    }
    if (pos_ == size_) {
        if (ended_) {
            return EOF;  // the end stays the end, as stdio keeps it
        }
        const long got = read_stdin(buffer_.data(), buffer_.size());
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

void StandardInput::put_back(int c)
{
    // Through stdio, so that stdio's position, which a file is left at when
    // the program ends, does not pass it.
    if (from_terminal_) {
        put_back_ = c;
    } else {
        file_.put_back(c);
    }
}

void StandardInput::before_prompt()
{
    if (from_terminal_) {
        typed_ahead_ = bytes_waiting();
        shown_ = terminal_echo();
        echo_since_prompt_ = Echo::none;
    }
}

// The chunk just read was echoed before the prompt when the terminal held
// it then; otherwise its echo, if any, now stands after the prompt.
void StandardInput::note_echo()
{
    if (typed_ahead_ > 0) {
        typed_ahead_ -= std::min(size_, typed_ahead_);
        return;
    }
    const bool ends_line = buffer_[size_ - 1] == '\n';
    if (shown_ == Shown::everything || (shown_ == Shown::line_ends && ends_line)) {
        echo_since_prompt_ = ends_line ? Echo::ended_line : Echo::mid_line;
    }
}

bool StandardInput::failed() const
{
    return from_terminal_ ? failed_ : file_.failed();
}

IntPair Program::ask(std::string_view prompt)
{
    input_.before_prompt();
    std::fwrite(prompt.data(), 1, prompt.size(), stdout);
    // Some C libraries (wasi-libc's) flush a line end inside fwrite, fail,
    // and leave nothing for fflush to fail on; the error indicator stays.
    if (std::fflush(stdout) != 0 || std::ferror(stdout) != 0) {
        fail(texts::write_failed);
    }

    const PairRead read = read_int_pair(input_);
    if (read.status != ReadStatus::ok) {
        // The cursor stands after whichever the terminal showed last: the
        // echo of input read since the prompt, or else the prompt.
        // Through a pipe or a file nothing is shown.
        using Echo = StandardInput::Echo;
        const Echo echo = input_.echo_since_prompt();
        const bool after_text =
            echo == Echo::none ? !prompt.ends_with('\n') : echo == Echo::mid_line;
        fail(describe(read.status), after_text && on_stdout_terminal(standard_error));
    }
    return read.pair;
}

void Program::fail(const char* message, bool after_text) const
{
    std::fprintf(stderr, "%s%s: %s\n", after_text ? "\n" : "", name_, message);
    std::exit(EXIT_FAILURE);
}

int Program::finish() const
{
    // A write that failed earlier leaves the error indicator set even when
    // the final flush has nothing left to write.
    const bool lost = std::ferror(stdout) != 0;
    if (std::fclose(stdout) != 0 || lost) {
        fail(texts::write_failed);
    }
    return EXIT_SUCCESS;
}

}  // namespace console
