/*
 * Settles which command starts a program and which line ends its output is expected to have. The
 * command comes from the environment when TEST_PROGRAM_DIR is set and not empty, otherwise from
 * the path that the caller gives. The platform chosen along with it later steers written().
 */
#include "executable.hpp"

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <utility>

namespace testing_support {

std::string with_crlf(std::string_view text)
{
    std::string crlf;
    for (const char c : text) {
        if (c == '\n') {
            crlf += '\r';
        }
        crlf += c;
    }
    return crlf;
}

std::string Executable::written(std::string_view text) const
{
    return platform == Platform::windows ? with_crlf(text) : std::string{text};
}

Executable built_here(const std::string& built_path)
{
    return {{built_path}, Platform::unix_like};
}

Executable executable_under_test(std::string_view name, const std::string& built_path)
{
    const char* const dir = std::getenv("TEST_PROGRAM_DIR");
    // An empty variable counts as unset, and the launcher is then ignored too.
    if (dir == nullptr || *dir == '\0') {
        return built_here(built_path);
    }

    Executable program;
    const char* const launcher = std::getenv("TEST_PROGRAM_LAUNCHER");
    std::istringstream words{launcher != nullptr ? launcher : ""};
    for (std::string word; words >> word;) {
        program.command.push_back(word);
    }

    // NAME, else NAME.exe or NAME.wasm, whichever is there.
    std::filesystem::path path = std::filesystem::path{dir} / name;
    for (const auto& [suffix, platform] :
         {std::pair{".exe", Platform::windows}, std::pair{".wasm", Platform::webassembly}}) {
        std::filesystem::path other = path;
        other += suffix;
        // A file with the plain name wins, then .exe, then .wasm. When none exists, the plain path
        // stays, with the default platform.
        if (!std::filesystem::exists(path) && std::filesystem::exists(other)) {
            program.platform = platform;
            path = other;
            break;
        }
    }
    program.command.push_back(path.string());
    return program;
}

}  // namespace testing_support
