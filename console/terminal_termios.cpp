// What the terminal on stdin holds and echoes, from its settings (termios),
// on Linux and the other Unix systems.
#include "platform.hpp"

#include <sys/ioctl.h>
#include <termios.h>

namespace console::platform {

// In canonical mode FIONREAD counts only complete lines, and a line typed
// without Enter would go uncounted; so the terminal is asked in
// non-canonical mode, for that moment.  Back in canonical mode it delivers
// all that it holds as one line, which is how the screen shows it: typed
// before the prompt.
std::size_t bytes_waiting()
{
    const auto waiting = [] {
        int count = 0;
        return ::ioctl(standard_input, FIONREAD, &count) == 0 && count > 0
                   ? static_cast<std::size_t>(count)
                   : 0;
    };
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
    return waiting();
}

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
