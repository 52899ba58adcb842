// The console's operating system on Linux and the other Unix systems, and
// under WASI, whose C library gives the same calls (under WASI, FIONREAD
// asks the host, with poll_oneoff).  What a terminal's settings tell is in
// terminal_termios.cpp, or terminal_wasi.cpp for WASI, which has none.
#include "platform.hpp"

#include <cerrno>

#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

namespace console::platform {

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
        pollfd input{standard_input, POLLIN, 0};
        while (::poll(&input, 1, -1) < 0 && errno == EINTR) {
        }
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

// SIGINT ends the program as it ends any: nothing to do.
void end_at_break() {}

void input_ended() {}

// A window of the program's own is Windows'.
void wait_before_window_closes(bool /*after_text*/) {}

}  // namespace console::platform
