// Starts a built program as a user would: stdin from a pipe, stdout and
// stderr captured, the exit status returned.  A time limit guards against a
// program that hangs; it is a safety net, not a measurement.
#pragma once

#include "executable.hpp"

#include <chrono>
#include <ostream>
#include <string>
#include <vector>

namespace testing_support {

struct Outcome {
    std::string out;
    std::string err;
    int status = -1;         // the exit status, or 128 + signal number
    bool timed_out = false;  // the program was killed at the time limit
    std::string stalled_at;  // stepwise runs: the prompt that never arrived
    // Runs at a terminal: what the terminal still held for the next reader
    // once the program had ended, and whether its settings were then as
    // they were when the program started.
    std::string unread;
    bool settings_kept = true;
};

// For test failures: everything the run gave.
void PrintTo(const Outcome& outcome, std::ostream* os);

enum class Stdout {
    pipe,          // captured in Outcome::out
    dev_full,      // every write fails with ENOSPC
    closed,        // file descriptor 1 is not open
    size_limited,  // a file, past a file-size limit of 0 bytes (RLIMIT_FSIZE)
    terminal,      // stdin, stdout and stderr are one pseudo-terminal, and
                   // Outcome::out is all that it showed, the echo of the input
                   // too (but see TerminalSetup::stdout_redirected)
};

// Sends all of `input` at once, then closes the program's stdin.
Outcome run(const Executable& program, const std::string& input, Stdout out = Stdout::pipe);

// One step of a dialogue: wait until `prompt` has arrived on stdout, then,
// with `signal`, send that signal to the program once it waits for input;
// with `close_stdout`, close the reading end of stdout's pipe, as a reader
// such as `head -c 4` does once it has what it wants; and send `input`.
struct Step {
    std::string prompt;
    std::string input;
    int signal = 0;
    bool close_stdout = false;
};

// How the pseudo-terminal of a Stdout::terminal run stands when the
// program starts: what was typed before (echoed at once, and waiting to be
// read), and whether the terminal echoes; and whether stdout goes to a
// pipe instead, as with `program > file` at a terminal.  Then Outcome::out
// is what the program wrote to stdout, and Outcome::err all that the
// terminal showed: the echo of the input and stderr.
struct TerminalSetup {
    std::string typed_ahead{};
    bool echo = true;
    bool stdout_redirected = false;
    // A library preloaded into the program ends it, with a message on
    // stderr and status 125, if it changes the terminal's settings.  A
    // static program, or one that an emulator runs, does not load it.
    bool settings_guarded = false;
};

// What a run puts in the program's way, which the program must ride out
// as if it were not there.
struct Hazards {
    bool nonblocking_stdin = false;  // stdin in non-blocking mode (O_NONBLOCK)
    // A library preloaded into the program handles SIGWINCH without
    // SA_RESTART, so that the signal interrupts a read or a write in
    // progress: give the steps that signal.  A static program, or one that
    // an emulator runs, does not load it, and keeps ignoring the signal.
    bool handler_interrupts_calls = false;
    // Stdout is a pipe that is full when the program starts: its first
    // write waits until the test reads, and is interrupted by SIGWINCH
    // first where the handler above is there.
    bool full_stdout = false;
    bool nonblocking_stdout = false;  // stdout in non-blocking mode
};

// Sends each step's input only after its prompt has come through the pipe,
// so a prompt left in the program's buffer stalls the run instead of passing
// by luck.  After the last step stdin is closed.
Outcome run_stepwise(const Executable& program, const std::vector<Step>& steps,
                     Stdout out = Stdout::pipe, const TerminalSetup& terminal = {},
                     const Hazards& hazards = {});

// Starts the program at a terminal and sends it `signal`: `after` its
// start, or, where `prompt` is given, that long after the prompt arrived.
Outcome run_signalled_at_terminal(const Executable& program, int signal,
                                  std::chrono::microseconds after, const std::string& prompt = "");

}  // namespace testing_support
