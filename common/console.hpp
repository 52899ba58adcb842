// The console dialogue the programs share: reading an integer pair from
// stdin after the prompt has been shown, reporting a failure, and finishing
// stdout so that a lost write is not reported as a success.
#pragma once

#include "int_pair.hpp"

namespace console {

class Program {
public:
    explicit constexpr Program(const char* name) : name_{name} {}

    // Flushes stdout, so that the prompt written so far is visible while the
    // program waits, then reads an integer pair from stdin.  Input that does
    // not give two 32-bit integers ends the program through fail().
    [[nodiscard]] IntPair read_pair() const;

    // Writes "name: message" as one line on stderr and exits with status 1.
    [[noreturn]] void fail(const char* message) const;

    // Flushes and closes stdout; returns the exit status for main, or ends
    // the program through fail() when anything written was lost.
    [[nodiscard]] int finish() const;

private:
    const char* name_;
};

}  // namespace console
