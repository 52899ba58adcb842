#include "console.hpp"

#include "platform.hpp"
#include "texts.hpp"

#include <algorithm>
#include <array>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>

namespace console {
namespace {

// The message for a read that failed (any status but ok).
const char* describe(ReadStatus status)
{
    switch (status) {
    case ReadStatus::end_of_input:
        return texts::input_ended;
    case ReadStatus::not_a_number:
        return texts::no_number;
    case ReadStatus::out_of_range:
        return texts::out_of_range;
    case ReadStatus::read_error:
    case ReadStatus::ok:
        break;
    }
    return texts::read_failed;
}

std::variant<StdioInput, TerminalInput> standard_input()
{
    if (platform::same_terminal(platform::standard_input, platform::standard_error)) {
        return TerminalInput{};
    }
    return StdioInput{};
}

}  // namespace

Program::Program(const char* name)
    : name_{name},
      prompt_shown_{platform::same_terminal(platform::standard_output, platform::standard_error)},
      input_{standard_input()}
{
    platform::end_at_break();
}

// Direct calls, not std::visit's table of them: the web page's programs
// can suspend a read only along direct calls (web/CMakeLists.txt).  And
// get_if, which throws nothing, so that the programs need no C++ library
// at run time.
IntPair Program::ask(std::string_view prompt)
{
    if (auto* terminal = std::get_if<TerminalInput>(&input_)) {
        return ask_from(*terminal, prompt);
    }
    return ask_from(*std::get_if<StdioInput>(&input_), prompt);
}

template <typename Input>
IntPair Program::ask_from(Input& input, std::string_view prompt)
{
    input.before_prompt();
    output_.write(prompt);
    if (!output_.flush()) {
        fail(texts::write_failed);
    }

    const PairRead read = read_int_pair(input);
    if (read.status != ReadStatus::ok) {
        // The message goes to the terminal that stderr shows on, and the
        // cursor there stands after whichever it showed last: the echo of
        // input read since the prompt, or else the prompt, where stdout
        // shows on it too.  Through pipes and files nothing is shown.
        const Echo echo = input.echo_since_prompt();
        const bool after_text =
            echo == Echo::none ? prompt_shown_ && !prompt.ends_with('\n') : echo == Echo::mid_line;
        fail(describe(read.status), after_text);
    }
    return read.pair;
}

// A C variadic function, not a parameter pack: its format attribute has
// the compiler check every call's arguments against the conversions.
// NOLINTNEXTLINE(cert-dcl50-cpp)
void Program::print(const char* format, ...)
{
    std::va_list arguments;
    va_start(arguments, format);
    output_.print(format, arguments);
    va_end(arguments);
}

void Program::fail(const char* message, bool after_text) const
{
    std::array<char, 256> line{};
    const int length = std::snprintf(line.data(), line.size(), "%s%s: %s\n", after_text ? "\n" : "",
                                     name_, message);
    if (length > 0) {
        static_cast<void>(
            platform::write_all(platform::standard_error, line.data(),
                                std::min(static_cast<std::size_t>(length), line.size() - 1)));
    }
    platform::wait_before_window_closes(false);
    std::exit(EXIT_FAILURE);
}

int Program::finish()
{
    // The output closed, written or not, and only then the message: stdout
    // and stderr may be one file.
    const bool written = output_.flush();
    if (!platform::close_output() || !written) {
        fail(texts::write_failed);
    }
    platform::wait_before_window_closes(true);
    return EXIT_SUCCESS;
}

}  // namespace console
