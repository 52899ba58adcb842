// Preloaded into a program under test at a terminal (LD_PRELOAD): a
// tcsetattr that ends the program at once, with a message, so that a
// program that would change the terminal's settings, however briefly,
// fails its test every time.
#include <termios.h>
#include <unistd.h>

extern "C" int tcsetattr(int /*fd*/, int /*when*/, const termios* /*settings*/)
{
    static constexpr char message[] = "test: the program changed the terminal's settings\n";
    [[maybe_unused]] const ssize_t said = ::write(STDERR_FILENO, message, sizeof message - 1);
    ::_exit(125);
}
