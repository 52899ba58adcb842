// What a program writes on stdout, kept until it is flushed, before each
// read and at the end, and then written whole (platform::write_all): a
// write that a signal interrupts, a full pipe and a non-blocking stdout
// are ridden out, as reads ride them out, and a failure is told.  The
// printf conversions are the output's format.  It needs no C++ library
// at run time: the buffer is its own.
#pragma once

#include <array>
#include <cstdarg>
#include <cstddef>
#include <string_view>

namespace console {

class Output {
public:
    // `text` as it stands.
    void write(std::string_view text);

    // `format` with its `arguments`, as vprintf writes them.
    void print(const char* format, std::va_list arguments);

    // Writes what is kept; whether all of it, and all before, was written.
    [[nodiscard]] bool flush();

private:
    // Room for any one piece that the programs write, and for all of
    // their output at once.
    std::array<char, 4096> kept_{};
    std::size_t size_ = 0;
    bool failed_ = false;  // a write failed, or a piece found no room
};

}  // namespace console
