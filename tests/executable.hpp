// Which build of a program the suites test, and how it is started.
//
// By default a suite tests the program built beside it.  Two environment
// variables point it at any other build:
//   TEST_PROGRAM_DIR       a directory that holds the programs: NAME,
//                          NAME.exe for a Windows build or NAME.wasm for a
//                          WebAssembly one (for example
//                          build/aarch64/bin, or /usr/bin for an installed
//                          package);
//   TEST_PROGRAM_LAUNCHER  a command that starts each program, split at
//                          blanks, like CMake's CMAKE_CROSSCOMPILING_EMULATOR
//                          (for example "qemu-aarch64 -L /usr/aarch64-linux-gnu"
//                          or the launcher script that a cross build writes,
//                          build/PRESET/launcher); none when unset.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace testing_support {

// The kinds of build whose programs behave differently where the platform
// does.
enum class Platform {
    unix_like,
    windows,      // stdout and stderr in text mode: CR LF line ends
    webassembly,  // run by Node.js, which reopens a closed stdout itself
};

struct Executable {
    std::vector<std::string> command;  // the launcher's words, then the program's path
    Platform platform = Platform::unix_like;

    // `text`, written with line ends "\n", as this program writes it.
    [[nodiscard]] std::string written(std::string_view text) const;

    // Whether the program, started directly, loads the libraries that
    // LD_PRELOAD names: a dynamically linked program does, a static one
    // or one that an emulator runs does not.
    [[nodiscard]] bool takes_preloaded_libraries() const;

    friend bool operator==(const Executable&, const Executable&) = default;
};

// `text` with each line end "\n" as "\r\n", as a Windows program writes
// it and a terminal shows it.
std::string with_crlf(std::string_view text);

// The program `name` that the environment names, or else the one built at
// `built_path`.
Executable executable_under_test(std::string_view name, const std::string& built_path);

// The program built at `built_path`, started directly.
Executable built_here(const std::string& built_path);

}  // namespace testing_support
