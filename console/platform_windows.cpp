// The console's operating system on Windows: a console is no terminal, no
// signal interrupts a read, and Ctrl-C and a console window of the
// program's own are the system's.
#include "platform.hpp"

#include "texts.hpp"

#include <cerrno>
#include <cstdio>

#include <windows.h>

namespace console::platform {
namespace {

// Ctrl-C and Ctrl-Break end the program with the status that Windows gives
// a console program that they end, STATUS_CONTROL_C_EXIT, so that a script
// does not take it for a success.  The handler runs in a thread of its own.
BOOL WINAPI exit_at_break(DWORD event)
{
    if (event == CTRL_C_EVENT || event == CTRL_BREAK_EVENT) {
        ::ExitProcess(static_cast<UINT>(STATUS_CONTROL_C_EXIT));
    }
    return FALSE;
}

// Whether the program has a console window of its own, as when it was
// started by a double click: then the window closes when the program ends.
// Under wine at a Unix terminal the program is alone on its console too,
// but the terminal stays: wine is told by what its ntdll exports.
bool own_console_window()
{
    const HMODULE ntdll = ::GetModuleHandleA("ntdll.dll");
    if (ntdll != nullptr && ::GetProcAddress(ntdll, "wine_get_version") != nullptr) {
        return false;
    }
    DWORD processes[2];
    return ::GetConsoleProcessList(processes, 2) == 1;
}

}  // namespace

bool same_terminal(int /*fd*/, int /*other*/)
{
    return false;
}

bool read_again(int error)
{
    return error == EINTR;
}

long read_input(unsigned char* buffer, std::size_t size)
{
    DWORD got = 0;
    const HANDLE input = ::GetStdHandle(STD_INPUT_HANDLE);
    const auto wanted = static_cast<DWORD>(size < MAXDWORD ? size : MAXDWORD);
    return ::ReadFile(input, buffer, wanted, &got, nullptr) != 0 ? static_cast<long>(got) : -1;
}

// A console cannot say what it holds.
std::size_t bytes_waiting()
{
    return 0;
}

// Through stdio, whose text mode writes each line end as CR LF, the
// platform's own; no signal interrupts a write here.  The error indicator
// keeps a failure that an earlier flush met.
bool write_all(int fd, const char* data, std::size_t size)
{
    std::FILE* const stream = fd == standard_error ? stderr : stdout;
    return std::fwrite(data, 1, size, stream) == size && std::fflush(stream) == 0 &&
           std::ferror(stream) == 0;
}

bool close_output()
{
    return std::fclose(stdout) == 0;
}

Shown terminal_echo()
{
    return Shown::everything;
}

void end_at_break()
{
    ::SetConsoleCtrlHandler(exit_at_break, TRUE);
}

void input_ended()
{
    if (::GetLastError() == ERROR_OPERATION_ABORTED) {
        ::Sleep(1000);
    }
}

// Only where the console is the program's alone and its input is the
// console: from a console window or a script nothing changes.
void wait_before_window_closes(bool after_text)
{
    const HANDLE input = ::GetStdHandle(STD_INPUT_HANDLE);
    DWORD mode = 0;
    if (!own_console_window() || ::GetConsoleMode(input, &mode) == 0) {
        return;
    }
    std::fprintf(stderr, "%s%s\n", after_text ? "\n" : "", texts::press_enter);
    // What was typed before is no answer to this line: the console's own
    // line input, past stdio's buffer, waits for a new Enter.
    ::FlushConsoleInputBuffer(input);
    char line[256];
    DWORD got = 0;
    ::ReadConsoleA(input, line, sizeof line, &got, nullptr);
}

}  // namespace console::platform
