// What the terminal on stdin echoes, from its settings (termios), on Linux
// and the other Unix systems.  The settings are only read.
#include "platform.hpp"

#include <termios.h>

namespace console::platform {

// Everything with ECHO, only the line ends with ECHONL alone in canonical
// mode, else nothing.
Shown terminal_echo()
{
    termios settings{};
    if (::tcgetattr(standard_input, &settings) != 0 || (settings.c_lflag & ECHO) != 0) {
        return Shown::everything;
    }
    const tcflag_t echo_line_ends = ECHONL | ICANON;
    return (settings.c_lflag & echo_line_ends) == echo_line_ends ? Shown::line_ends
                                                                 : Shown::nothing;
}

}  // namespace console::platform
