// The console dialogue the programs share: asking for an integer pair on
// stdin after a prompt on stdout, reporting a failure on a line of its own,
// and finishing stdout so that a lost write is not reported as a success.
#pragma once

#include "input.hpp"
#include "int_pair.hpp"
#include "output.hpp"

#include <string_view>
#include <variant>

namespace console {

class Program {
public:
    // On Windows, Ctrl-C and Ctrl-Break end the program with the status
    // STATUS_CONTROL_C_EXIT from here on.
    explicit Program(const char* name);

    // Writes `prompt` and all before it, so that the prompt is visible
    // while the program waits, then reads an integer pair from stdin.
    // Input that does not give two 32-bit integers ends the program with a
    // message, and so does a prompt that cannot be written.
    [[nodiscard]] IntPair ask(std::string_view prompt);

    // Writes `format` with its arguments, as printf does, on stdout, once
    // the program finishes or asks again.
    [[gnu::format(printf, 2, 3)]] void print(const char* format, ...);

    // Writes what is left and closes stdout; returns the exit status for
    // main, or ends the program with a message when anything written was
    // lost.
    // A program that ends, with its result or a message, in a Windows
    // console window of its own (started by a double click) asks for Enter
    // first, so that the window stays until what it shows has been read.
    [[nodiscard]] int finish();

private:
    template <typename Input>
    IntPair ask_from(Input& input, std::string_view prompt);

    // Writes "name: message" as one line on stderr and exits with status 1;
    // with a line end first when `after_text` says that the terminal's
    // cursor stands after text, so that the message starts a line.
    [[noreturn]] void fail(const char* message, bool after_text = false) const;

    const char* name_;
    bool prompt_shown_;  // stdout shows on the terminal that stderr does
    Output output_;
    std::variant<StdioInput, TerminalInput> input_;
};

}  // namespace console
