#include "console.hpp"

#include <cstdio>
#include <cstdlib>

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

}  // namespace

IntPair Program::read_pair() const
{
    if (std::fflush(stdout) != 0) {
        fail(write_failed);
    }
    const PairRead read = read_int_pair(stdin);
    if (read.status != ReadStatus::ok) {
        fail(describe(read.status));
    }
    return read.pair;
}

void Program::fail(const char* message) const
{
    std::fprintf(stderr, "%s: %s\n", name_, message);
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
