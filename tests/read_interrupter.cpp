// Preloaded into a program under test (LD_PRELOAD), as a parent's library
// may be: a handler for SIGWINCH installed without SA_RESTART, so that the
// signal, which a terminal sends when its window is resized, interrupts a
// read in progress (EINTR) instead of restarting it.
#include <signal.h>

namespace {

void take(int /*signal*/) {}

[[gnu::constructor]] void install()
{
    struct sigaction action {};
    action.sa_handler = take;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;
    sigaction(SIGWINCH, &action, nullptr);
}

}  // namespace
