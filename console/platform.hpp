// What the console dialogue asks of the operating system, in one small
// interface with a source file for each system, which CMake picks:
// platform_posix.cpp for Linux and the other Unix systems, and for WASI,
// with terminal_termios.cpp or terminal_wasi.cpp for what the terminal's
// settings tell; platform_windows.cpp for Windows.  Nothing here changes
// the terminal's settings: the program takes from the terminal only the
// lines that it reads.
#pragma once

#include <cstddef>

namespace console::platform {

inline constexpr int standard_input = 0;
inline constexpr int standard_output = 1;
inline constexpr int standard_error = 2;

// Whether file descriptors `fd` and `other` are one terminal.  A Windows
// console is never taken for one: it ends its input with Ctrl-Z and Enter,
// which leave the cursor at the start of a line.
[[nodiscard]] bool same_terminal(int fd, int other);

// Whether a read of stdin that failed with `error` is to be made again: a
// signal whose handler does not restart system calls interrupted it
// (EINTR), or a stdin in non-blocking mode had nothing yet (EAGAIN), which
// is then waited for, as a blocking read waits.
[[nodiscard]] bool read_again(int error);

// One read from stdin into `buffer`: the count of bytes read, 0 at the end
// of the input, below 0 on an error; a read that read_again() allows is
// made again.  At a terminal in canonical mode one read gives one chunk: a
// line, or what Ctrl-D sent; Ctrl-D at the start of a line gives none, the
// end of the input.
[[nodiscard]] long read_input(unsigned char* buffer, std::size_t size);

// How many bytes of complete chunks (lines, or text that Ctrl-D sent) the
// terminal on stdin holds that no read has taken yet, all of them typed
// and echoed already; 0 where that cannot be told.  A line typed without
// Enter is not counted until Enter or Ctrl-D ends it.
[[nodiscard]] std::size_t bytes_waiting();

// Writes all of `size` bytes at `data` to the file descriptor `fd`
// (standard_output or standard_error): a write that a signal interrupts
// is made again, a descriptor in non-blocking mode is waited for, as a
// blocking one waits, and a partial write goes on with the rest.  Whether
// every byte was written.
[[nodiscard]] bool write_all(int fd, const char* data, std::size_t size);

// Closes stdout, where all was written: whether the system took it all
// (a file system may report a lost write only then).
[[nodiscard]] bool close_output();

// Which of the input the terminal on stdin echoes.
enum class Shown { everything, line_ends, nothing };
[[nodiscard]] Shown terminal_echo();

// From now on Ctrl-C and Ctrl-Break end the program with the status that
// the system gives a console program that they end: on Windows,
// STATUS_CONTROL_C_EXIT, where nothing else would; elsewhere SIGINT does
// so already.
void end_at_break();

// To be called when stdio gave the end of stdin: a Windows console's read
// that Ctrl-C cut short gives that end before the handler above has ended
// the program, and this gives the handler the time to.
void input_ended();

// Where a console window of the program's own would close as the program
// ends (Windows, started by a double click): asks for Enter, on a line of
// its own (`after_text`: the cursor stands after text), and waits for it.
// Elsewhere nothing.
void wait_before_window_closes(bool after_text);

}  // namespace console::platform
