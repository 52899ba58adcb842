// What the terminal on stdin holds and echoes under WASI, which has no
// terminal settings: its terminals echo, and FIONREAD asks the host, with
// poll_oneoff, how much it holds.
#include "platform.hpp"

#include <sys/ioctl.h>

namespace console::platform {

std::size_t bytes_waiting()
{
    int count = 0;
    return ::ioctl(standard_input, FIONREAD, &count) == 0 && count > 0
               ? static_cast<std::size_t>(count)
               : 0;
}

Shown terminal_echo()
{
    return Shown::everything;
}

}  // namespace console::platform
