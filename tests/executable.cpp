/*
 * Turns the environment into the command that starts a program, and tells how that build behaves.
 * The platform settled while the command is built later decides whether expected text gets CR LF
 * line ends. The command's length and the ELF headers of the file it names decide whether a
 * preloaded library can reach the program.
 */
#include "executable.hpp"

#include <elf.h>

#include <array>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <utility>

namespace testing_support {

std::string with_crlf(std::string_view text)
{
    std::string crlf;
    // Each "\n" gains a "\r" whatever stands before it, so "a\r\n" becomes "a\r\r\n".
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

namespace {

// Whether the ELF file at `path` names a dynamic loader (PT_INTERP), as a
// dynamically linked program does; anything that is no such file does not.
template <typename Header, typename ProgramHeader>
bool names_a_loader(std::ifstream& file)
{
    Header header{};
    // The caller has already read the identification bytes, which are part of this header, so
    // reading starts over.
    file.seekg(0);
    if (!file.read(reinterpret_cast<char*>(&header), sizeof header)) {
        return false;
    }
    for (unsigned i = 0; i < header.e_phnum; ++i) {
        ProgramHeader segment{};
        // The file's own entry size sets the stride: with e_phoff 64 and e_phentsize 56, entry 2
        // is at 176.
        file.seekg(static_cast<std::streamoff>(header.e_phoff + i * header.e_phentsize));
        if (!file.read(reinterpret_cast<char*>(&segment), sizeof segment)) {
            return false;
        }
        if (segment.p_type == PT_INTERP) {
            return true;
        }
    }
    return false;
}

bool links_dynamically(const std::string& path)
{
    std::ifstream file{path, std::ios::binary};
    std::array<char, EI_NIDENT> ident{};
    // A missing or too short file fails the read, so the magic is compared only when all of ident
    // was filled.
    if (!file.read(ident.data(), ident.size()) || std::memcmp(ident.data(), ELFMAG, SELFMAG) != 0) {
        return false;
    }
    return ident[EI_CLASS] == ELFCLASS64 ? names_a_loader<Elf64_Ehdr, Elf64_Phdr>(file)
                                         : names_a_loader<Elf32_Ehdr, Elf32_Phdr>(file);
}

}  // namespace

bool Executable::takes_preloaded_libraries() const
{
    // A single word means no launcher, so command[0] is the program itself.
    return platform == Platform::unix_like && command.size() == 1 && links_dynamically(command[0]);
}

Executable built_here(const std::string& built_path)
{
    return {{built_path}, Platform::unix_like};
}

Executable executable_under_test(std::string_view name, const std::string& built_path)
{
    const char* const dir = std::getenv("TEST_PROGRAM_DIR");
    // An empty value counts as unset, and the launcher is then not consulted.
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
        // A plain NAME wins over both suffixes, and .exe over .wasm; with none there, the path
        // stays NAME and the platform unix_like.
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
