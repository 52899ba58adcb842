#include "executable.hpp"

#include <cstdlib>
#include <filesystem>
#include <sstream>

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
    return windows ? with_crlf(text) : std::string{text};
}

Executable built_here(const std::string& built_path)
{
    return {{built_path}, false};
}

Executable executable_under_test(std::string_view name, const std::string& built_path)
{
    const char* const dir = std::getenv("TEST_PROGRAM_DIR");
    if (dir == nullptr || *dir == '\0') {
        return built_here(built_path);
    }

    Executable program;
    const char* const launcher = std::getenv("TEST_PROGRAM_LAUNCHER");
    std::istringstream words{launcher != nullptr ? launcher : ""};
    for (std::string word; words >> word;) {
        program.command.push_back(word);
    }

    const std::filesystem::path unix_path = std::filesystem::path{dir} / name;
    std::filesystem::path windows_path = unix_path;
    windows_path += ".exe";
    program.windows = !std::filesystem::exists(unix_path) && std::filesystem::exists(windows_path);
    program.command.push_back(program.windows ? windows_path.string() : unix_path.string());
    return program;
}

}  // namespace testing_support
