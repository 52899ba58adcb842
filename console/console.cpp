#include "console.hpp"

#include "texts.hpp"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include <cerrno>

#ifdef _WIN32
#include <windows.h>
#else
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif
#if !defined(_WIN32) && !defined(__wasi__)
#include <termios.h>
#endif

namespace console {
namespace {

constexpr int standard_input = 0;
constexpr int standard_output = 1;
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

// Whether file descriptors `fd` and `other` are one terminal.  A Windows
// console is never taken for one: it ends its input with Ctrl-Z and Enter,
// which leave the cursor at the start of a line.
bool same_terminal([[maybe_unused]] int fd, [[maybe_unused]] int other)
{
#ifdef _WIN32
    return false;
#else
    struct stat first {};
    struct stat second {};
    return ::isatty(fd) != 0 && ::isatty(other) != 0 && ::fstat(fd, &first) == 0 &&
           ::fstat(other, &second) == 0 && first.st_rdev == second.st_rdev;
#endif
}

// Whether a read of stdin that failed with `error` is to be made again: a
// signal whose handler does not restart system calls interrupted it
// (EINTR), or a stdin in non-blocking mode had nothing yet (EAGAIN), which
// is then waited for, as a blocking read waits.
bool read_again(int error)
{
    if (error == EINTR) {
        return true;
    }
#ifndef _WIN32
    if (error == EAGAIN || error == EWOULDBLOCK) {
        pollfd input{standard_input, POLLIN, 0};
        while (::poll(&input, 1, -1) < 0 && errno == EINTR) {
        }
        return true;
    }
#endif
    return false;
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
    for (;;) {
        const ssize_t got = ::read(standard_input, buffer, size);
        if (got >= 0 || !read_again(errno)) {
            return got;
        }
    }
#endif
}

// How many bytes the terminal on stdin holds that no read has taken yet,
// all of them typed and echoed already; 0 where that cannot be told.
// (Under WASI, FIONREAD asks the host, with poll_oneoff.)  In canonical
// mode FIONREAD counts only complete lines, and a line typed without Enter
// would go uncounted; so the terminal is asked in non-canonical mode, for
// that moment.  Back in canonical mode it delivers all that it holds as one
// line, which is how the screen shows it: typed before the prompt.
std::size_t bytes_waiting()
{
#ifdef _WIN32
    return 0;
#else
    const auto waiting = [] {
        int count = 0;
        return ::ioctl(standard_input, FIONREAD, &count) == 0 && count > 0
                   ? static_cast<std::size_t>(count)
                   : 0;
    };
#ifndef __wasi__
    termios settings{};
    if (::tcgetattr(standard_input, &settings) == 0 && (settings.c_lflag & ICANON) != 0) {
        termios uncooked = settings;
        uncooked.c_lflag &= ~tcflag_t{ICANON};
        if (::tcsetattr(standard_input, TCSANOW, &uncooked) == 0) {
            const std::size_t count = waiting();
            ::tcsetattr(standard_input, TCSANOW, &settings);
            return count;
        }
    }
#endif
    return waiting();
#endif
}

#ifdef _WIN32
// Ctrl-C and Ctrl-Break end the program with the status that Windows gives
// a console program that they end, STATUS_CONTROL_C_EXIT, so that a script
// does not take it for a success.  The handler runs in a thread of its own.
BOOL WINAPI end_at_break(DWORD event)
{
    if (event == CTRL_C_EVENT || event == CTRL_BREAK_EVENT) {
        ::ExitProcess(static_cast<UINT>(STATUS_CONTROL_C_EXIT));
    }
    return FALSE;
}

// A read at the console that Ctrl-C or Ctrl-Break cut short returns as the
// end of the input, before the handler above has ended the program: give
// the handler the time to.
void await_break()
{
    if (::GetLastError() == ERROR_OPERATION_ABORTED) {
        ::Sleep(1000);
    }
}

// Whether the program has a console window of its own, as when it was
// started by a double click: then the window closes when the program ends.
bool own_console_window()
{
    DWORD processes[2];
    return ::GetConsoleProcessList(processes, 2) == 1;
}
#endif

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

StandardInput::StandardInput()
    : file_{stdin}, from_terminal_{same_terminal(standard_input, standard_error)}
{
}

int StandardInput::next()
{
    if (!from_terminal_) {
        return next_from_stdio();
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

// A byte through stdio, whose error indicator an interrupted or
// non-blocking read sets as any failed read does.
int StandardInput::next_from_stdio()
{
    for (;;) {
        errno = 0;
        const int c = file_.next();
        if (c != EOF) {
            return c;
        }
        if (!file_.failed()) {
#ifdef _WIN32
            await_break();
#endif
            return EOF;
        }
        if (!read_again(errno)) {
            return EOF;
        }
        std::clearerr(stdin);
    }
}

bool StandardInput::failed() const
{
    return from_terminal_ ? failed_ : file_.failed();
}

Program::Program(const char* name)
    : name_{name}, prompt_shown_{same_terminal(standard_output, standard_error)}
{
#ifdef _WIN32
    ::SetConsoleCtrlHandler(end_at_break, TRUE);
#endif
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
        // The message goes to the terminal that stderr shows on, and the
        // cursor there stands after whichever it showed last: the echo of
        // input read since the prompt, or else the prompt, where stdout
        // shows on it too.  Through pipes and files nothing is shown.
        using Echo = StandardInput::Echo;
        const Echo echo = input_.echo_since_prompt();
        const bool after_text =
            echo == Echo::none ? prompt_shown_ && !prompt.ends_with('\n') : echo == Echo::mid_line;
        fail(describe(read.status), after_text);
    }
    return read.pair;
}

void Program::fail(const char* message, bool after_text) const
{
    std::fprintf(stderr, "%s%s: %s\n", after_text ? "\n" : "", name_, message);
    wait_before_window_closes(false);
    std::exit(EXIT_FAILURE);
}

int Program::finish() const
{
    // A write that failed earlier leaves the error indicator set even when
    // the final flush has nothing left to write; and some C libraries'
    // fclose (msvcrt's) reports no failure of the flush that it makes.
    const bool written = std::fflush(stdout) == 0 && std::ferror(stdout) == 0;
    if (std::fclose(stdout) != 0 || !written) {
        fail(texts::write_failed);
    }
    wait_before_window_closes(true);
    return EXIT_SUCCESS;
}

void Program::wait_before_window_closes([[maybe_unused]] bool after_text)
{
#ifdef _WIN32
    // Only where the console is the program's alone and its input is the
    // console: from a console window or a script nothing changes.
    const HANDLE input = ::GetStdHandle(STD_INPUT_HANDLE);
    DWORD mode = 0;
    if (!own_console_window() || ::GetConsoleMode(input, &mode) == 0) {
        return;
    }
    std::fprintf(stderr, "%s%s\n", after_text ? "\n" : "", texts::press_enter);
    // What was typed before is no answer to this line: the console's own
    // line input, past stdio's buffer, waits for a new Enter.
    ::FlushConsoleInputBuffer(input);
    char line[256];
    DWORD got = 0;
    ::ReadConsoleA(input, line, sizeof line, &got, nullptr);
#endif
}

}  // namespace console
