// What a program writes on stdout, kept until it is flushed, before each
// read and at the end, and then written whole (platform::write_all): a
// write that a signal interrupts, a full pipe and a non-blocking stdout
// are ridden out, as reads ride them out, and a failure is told.  The
// printf conversions are the output's format.
#pragma once

#include <cstdarg>
#include <string>
#include <string_view>

namespace console {

class Output {
public:
    // `text` as it stands.
    void write(std::string_view text);

    // `format` with its `arguments`, as vprintf writes them.
    void print(const char* format, std::va_list arguments);

    // Writes what is kept; whether all of it was written.
    [[nodiscard]] bool flush();

private:
    std::string kept_;
    bool failed_ = false;  // a format failed, or a write did
};

}  // namespace console
