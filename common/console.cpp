#include "console.hpp"

#include <cstdio>
#include <cstdlib>

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace console {
namespace {

constexpr const char* write_failed = "nelze zapsat na standardni vystup";

const char* describe(ReadStatus status)
{
    switch (status) {
    case ReadStatus::end_of_input:
        return "vstup skoncil, ocekavano cele cislo";
    case ReadStatus::not_a_number:
        return "na vstupu neni cele cislo";
    case ReadStatus::out_of_range:
        return "cislo je mimo rozsah od -2147483648 do 2147483647";
    case ReadStatus::read_error:
        return "chyba pri cteni vstupu";
    case ReadStatus::ok:
        break;
    }
    return "neznama chyba vstupu";
}

#ifndef _WIN32
// Whether file descriptor `fd` is the terminal that stdout shows on.
bool on_stdout_terminal(int fd)
{
    struct stat out {};
    struct stat other {};
    return ::isatty(STDOUT_FILENO) != 0 && ::isatty(fd) != 0 && ::fstat(STDOUT_FILENO, &out) == 0 &&
           ::fstat(fd, &other) == 0 && out.st_rdev == other.st_rdev;
}
#endif

// Whether a prompt that leaves its line open still leaves the terminal's
// cursor after it when reading fails with `status`.  At a Unix terminal,
// where a message on stderr would continue that line, the cursor stays
// there when the input ended (Ctrl-D shows nothing); typed input that is not
// a number was sent with Enter, which the terminal has shown as a line end.
// Elsewhere nothing is shown between the two: a Windows console ends its
// input with Ctrl-Z and Enter, and a pipe or a file shows nothing at all.
bool cursor_stays_after_prompt(ReadStatus status)
{
#ifdef _WIN32
    static_cast<void>(status);
    return false;
#else
    if (!on_stdout_terminal(STDERR_FILENO)) {
        return false;
    }
    return status == ReadStatus::end_of_input || !on_stdout_terminal(STDIN_FILENO);
#endif
}

}  // namespace

IntPair Program::ask(std::string_view prompt) const
{
    std::fwrite(prompt.data(), 1, prompt.size(), stdout);
    if (std::fflush(stdout) != 0) {
        fail(write_failed);
    }
    const bool prompt_ends_line = prompt.ends_with('\n');

    const PairRead read = read_int_pair(stdin);
    if (read.status != ReadStatus::ok) {
        report(describe(read.status), !prompt_ends_line && cursor_stays_after_prompt(read.status));
    }
    return read.pair;
}

void Program::fail(const char* message) const
{
    report(message, false);
}

void Program::report(const char* message, bool after_prompt) const
{
    std::fprintf(stderr, "%s%s: %s\n", after_prompt ? "\n" : "", name_, message);
    std::exit(EXIT_FAILURE);
}

int Program::finish() const
{
    // A write that failed earlier leaves the error indicator set even when
    // the final flush has nothing left to write.
    const bool lost = std::ferror(stdout) != 0;
    if (std::fclose(stdout) != 0 || lost) {
        fail(write_failed);
    }
    return EXIT_SUCCESS;
}

}  // namespace console
