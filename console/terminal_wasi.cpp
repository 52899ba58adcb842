// What the terminal on stdin echoes under WASI, which has no terminal
// settings: its terminals echo.
#include "platform.hpp"

namespace console::platform {

Shown terminal_echo()
{
    return Shown::everything;
}

}  // namespace console::platform
