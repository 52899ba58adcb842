// Which build of a program the suites test, and how it is started.
//
// By default a suite tests the program built beside it.  Two environment
// variables point it at any other build:
//   TEST_PROGRAM_DIR       a directory that holds the programs: NAME, or
//                          NAME.exe for a Windows build (for example
//                          build/aarch64/bin, or /usr/bin for an installed
//                          package);
//   TEST_PROGRAM_LAUNCHER  a command that starts each program, split at
//                          blanks, like CMake's CMAKE_CROSSCOMPILING_EMULATOR
//                          (for example "qemu-aarch64 -L /usr/aarch64-linux-gnu"
//                          or "/usr/lib/wine/wine64"); none when unset.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace testing_support {

struct Program {
    std::vector<std::string> command;  // the launcher's words, then the program's path
    bool windows = false;              // stdout and stderr in text mode: CR LF line ends

    // `text`, written with line ends "\n", as this program writes it.
    [[nodiscard]] std::string written(std::string_view text) const;

    friend bool operator==(const Program&, const Program&) = default;
};

// The program `name` that the environment names, or else the one built at
// `built_path`.
Program program_under_test(std::string_view name, const std::string& built_path);

// The program built at `built_path`, started directly.
Program built_here(const std::string& built_path);

}  // namespace testing_support
