// The console dialogue the programs share: asking for an integer pair on
// stdin after a prompt on stdout, reporting a failure, and finishing stdout
// so that a lost write is not reported as a success.
#pragma once

#include "int_pair.hpp"

#include <string_view>

namespace console {

class Program {
public:
    explicit constexpr Program(const char* name) : name_{name} {}

    // Writes `prompt` and flushes stdout, so that the prompt is visible while
    // the program waits, then reads an integer pair from stdin.  Input that
    // does not give two 32-bit integers ends the program through fail().
    [[nodiscard]] IntPair ask(std::string_view prompt) const;

    // Writes "name: message" as one line on stderr and exits with status 1.
    [[noreturn]] void fail(const char* message) const;

    // Flushes and closes stdout; returns the exit status for main, or ends
    // the program through fail() when anything written was lost.
    [[nodiscard]] int finish() const;

private:
    // fail(), with a line end first when the terminal's cursor stands after
    // a prompt, so that the message stands on a line of its own.
    [[noreturn]] void report(const char* message, bool after_prompt) const;

    const char* name_;
};

}  // namespace console
