// The console's operating system on Linux and the other Unix systems, and
// under WASI, whose C library gives the same calls (under WASI, FIONREAD
// asks the host, with poll_oneoff).  What a terminal's settings tell is in
// terminal_termios.cpp, or terminal_wasi.cpp for WASI, which has none.
#include "platform.hpp"

#include <cerrno>

#include <poll.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace console::platform {
namespace {

// Waits until `fd` is ready for `events`, through signals that interrupt
// the wait.
void wait_for(int fd, short events)
{
    pollfd ready{fd, events, 0};
    while (::poll(&ready, 1, -1) < 0 && errno == EINTR) {
    }
}

}  // namespace

bool same_terminal(int fd, int other)
{
    struct stat first {};
    struct stat second {};
    return ::isatty(fd) != 0 && ::isatty(other) != 0 && ::fstat(fd, &first) == 0 &&
           ::fstat(other, &second) == 0 && first.st_rdev == second.st_rdev;
}

bool read_again(int error)
{
    if (error == EINTR) {
        return true;
    }
    if (error == EAGAIN || error == EWOULDBLOCK) {
        wait_for(standard_input, POLLIN);
        return true;
    }
    return false;
}

long read_input(unsigned char* buffer, std::size_t size)
{
    for (;;) {
        const ssize_t got = ::read(standard_input, buffer, size);
        if (got >= 0 || !read_again(errno)) {
            return got;
        }
    }
}

// In canonical mode FIONREAD counts the complete chunks.
std::size_t bytes_waiting()
{
    int count = 0;
    return ::ioctl(standard_input, FIONREAD, &count) == 0 && count > 0
               ? static_cast<std::size_t>(count)
               : 0;
}

bool write_all(int fd, const char* data, std::size_t size)
{
    while (size > 0) {
        const ssize_t put = ::write(fd, data, size);
        if (put >= 0) {
            data += put;
            size -= static_cast<std::size_t>(put);
        } else if (errno == EAGAIN || errno == EWOULDBLOCK) {
            wait_for(fd, POLLOUT);
        } else if (errno != EINTR) {
            return false;
        }
    }
    return true;
}

// A close that a signal interrupts has closed the descriptor all the same
// (Linux, and POSIX 2024's default).
bool close_output()
{
    return ::close(standard_output) == 0 || errno == EINTR;
}

// SIGINT ends the program as it ends any: nothing to do.
void end_at_break() {}

void input_ended() {}

// A window of the program's own is Windows'.
void wait_before_window_closes(bool /*after_text*/) {}

}  // namespace console::platform
