#include "run_program.hpp"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>
#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <stdexcept>

namespace testing_support {
namespace {

using Clock = std::chrono::steady_clock;
constexpr auto time_limit = std::chrono::seconds{10};

[[noreturn]] void system_error(const char* what)
{
    throw std::runtime_error(std::string{what} + " failed: errno " + std::to_string(errno));
}

class Fd {
public:
    Fd() = default;
    explicit Fd(int fd) : fd_{fd} {}
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    ~Fd() { reset(); }

    [[nodiscard]] int get() const { return fd_; }
    [[nodiscard]] bool open() const { return fd_ >= 0; }
    void reset()
    {
        if (fd_ >= 0) {
            ::close(fd_);
            fd_ = -1;
        }
    }
    Fd& operator=(int fd)
    {
        reset();
        fd_ = fd;
        return *this;
    }

private:
    int fd_ = -1;
};

void make_pipe(Fd& read_end, Fd& write_end)
{
    std::array<int, 2> fds{};
    if (::pipe2(fds.data(), O_CLOEXEC) != 0) {
        system_error("pipe2");
    }
    read_end = fds[0];
    write_end = fds[1];
}

// What the child needs to exec, made before the fork: the child may not
// allocate.
struct Exec {
    std::vector<char*> argv;
    std::vector<std::string> environment;  // the variables to set, as NAME=VALUE
    std::vector<char*> envp;
    bool nonblocking_stdin = false;
    std::string failed;  // said on stderr when the exec fails

    Exec(const Executable& program, const Hazards& hazards)
        : nonblocking_stdin{hazards.nonblocking_stdin},
          failed{"test harness: cannot start " + program.command.front() + "\n"}
    {
        for (const std::string& word : program.command) {
            argv.push_back(const_cast<char*>(word.c_str()));
        }
        argv.push_back(nullptr);
        if (hazards.handler_interrupts_reads) {
            // AddressSanitizer, in the sanitize preset's programs, wants to
            // come first of the libraries: told that another may.
            const char* const asan = std::getenv("ASAN_OPTIONS");
            environment = {std::string{"LD_PRELOAD="} + SIGNAL_HANDLER_LIBRARY,
                           std::string{"ASAN_OPTIONS="} + (asan != nullptr ? asan : "") +
                               ":verify_asan_link_order=0"};
        }
        for (std::string& variable : environment) {
            envp.push_back(variable.data());
        }
        for (char** variable = environ; *variable != nullptr; ++variable) {
            envp.push_back(*variable);
        }
        envp.push_back(nullptr);
    }
};

// The child's side of the start: plumbing, then exec.  Nothing here
// allocates, since the parent may have held a lock of malloc's at the
// fork: every call is async-signal-safe but execvpe, which POSIX does not
// list because it searches PATH, and which glibc does without allocating.
[[noreturn]] void exec_child(const Exec& exec, int in, int out, int err, Stdout mode)
{
    std::signal(SIGPIPE, SIG_DFL);
    ::dup2(in, STDIN_FILENO);
    ::dup2(err, STDERR_FILENO);
    switch (mode) {
    case Stdout::pipe:
    case Stdout::terminal:
        ::dup2(out, STDOUT_FILENO);
        break;
    case Stdout::dev_full: {
        const int full = ::open("/dev/full", O_WRONLY);
        if (full < 0) {
            ::_exit(126);
        }
        ::dup2(full, STDOUT_FILENO);
        break;
    }
    case Stdout::closed:
        ::close(STDOUT_FILENO);
        break;
    }
    if (exec.nonblocking_stdin) {
        ::fcntl(STDIN_FILENO, F_SETFL, ::fcntl(STDIN_FILENO, F_GETFL) | O_NONBLOCK);
    }
    ::execvpe(exec.argv.front(), exec.argv.data(), exec.envp.data());
    [[maybe_unused]] const ssize_t said =
        ::write(STDERR_FILENO, exec.failed.data(), exec.failed.size());
    ::_exit(127);
}

// The child's side of a start at a terminal: a session of its own whose
// controlling terminal is the pseudo-terminal `slave`, on all three streams
// but, where `out` is open, stdout.
[[noreturn]] void exec_at_terminal(const Exec& exec, const char* slave, int out)
{
    ::setsid();
    const int terminal = ::open(slave, O_RDWR | O_CLOEXEC);
    if (terminal < 0) {
        ::_exit(126);
    }
    exec_child(exec, terminal, out >= 0 ? out : terminal, terminal, Stdout::terminal);
}

class Session {
public:
    Session(const Executable& program, Stdout mode, const TerminalSetup& terminal = {},
            const Hazards& hazards = {})
    {
        const Exec exec{program, hazards};

        // Writing to a program that has already exited must give EPIPE here,
        // not kill the test.
        std::signal(SIGPIPE, SIG_IGN);

        if (mode == Stdout::terminal) {
            start_at_terminal(exec, terminal);
        } else {
            start_with_pipes(exec, mode);
        }
        ::fcntl(in_.get(), F_SETFL, O_NONBLOCK);
    }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;
    ~Session()
    {
        if (pid_ > 0 && !reaped_) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
    }

    // Pumps the pipes until `done` holds or the time limit passes; returns
    // whether `done` held.  Pending input is written as the program takes it.
    template <typename Done>
    bool pump(Done done)
    {
        while (!done()) {
            const auto left = deadline_ - Clock::now();
            if (left <= Clock::duration::zero()) {
                return false;
            }
            std::array<pollfd, 3> fds{{{out_.get(), POLLIN, 0},
                                       {err_.get(), POLLIN, 0},
                                       {pending_.empty() ? -1 : in_.get(), POLLOUT, 0}}};
            const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(left).count() + 1;
            if (::poll(fds.data(), fds.size(), static_cast<int>(ms)) < 0) {
                if (errno == EINTR) {
                    continue;
                }
                system_error("poll");
            }
            drain(fds[0], out_, outcome_.out);
            drain(fds[1], err_, outcome_.err);
            if (fds[2].revents != 0) {
                feed();
            }
        }
        return true;
    }

    void send(const std::string& input) { pending_ += input; }

    // Sends what is pending, closes stdin and waits for the program to end;
    // with `ends_by_itself`, waits for that before stdin is closed.
    Outcome finish(bool ends_by_itself = false)
    {
        const bool fed = pump([this] { return pending_.empty() || !in_.open(); });
        if (ends_by_itself) {
            pump([this] { return !out_.open() && !err_.open(); });
        }
        in_.reset();
        const bool ended = fed && pump([this] { return !out_.open() && !err_.open(); });
        if (!ended) {
            ::kill(pid_, SIGKILL);
            outcome_.timed_out = true;
        }
        int status = 0;
        ::waitpid(pid_, &status, 0);
        reaped_ = true;
        outcome_.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        return outcome_;
    }

    [[nodiscard]] const std::string& out() const { return outcome_.out; }
    void close_stdout() { out_.reset(); }
    void stalled_at(const std::string& prompt) { outcome_.stalled_at = prompt; }

    // Waits until the program's main thread sleeps with no signal pending,
    // as it does in a read that waits for input, or until the program has
    // ended (or the time is up).
    void wait_until_waiting() const
    {
        const std::string status = "/proc/" + std::to_string(pid_) + "/status";
        while (Clock::now() < deadline_) {
            std::ifstream file{status};
            bool sleeping = false;
            bool pending = false;
            bool ended = true;
            for (std::string line; std::getline(file, line);) {
                if (line.starts_with("State:")) {
                    ended = line.find('Z') != std::string::npos;
                    sleeping = line.find('S') != std::string::npos;
                } else if (line.starts_with("SigPnd:") || line.starts_with("ShdPnd:")) {
                    pending = pending ||
                              line.find_first_not_of('0', line.find('\t') + 1) != std::string::npos;
                }
            }
            if (ended || (sleeping && !pending)) {
                return;
            }
            ::usleep(1000);
        }
    }

    // Sends `signal` to the program's main thread once that waits, and
    // waits until the signal has been taken.
    void signal_when_waiting(int signal) const
    {
        wait_until_waiting();
        ::tgkill(pid_, pid_, signal);
        wait_until_waiting();
    }

private:
    void start_with_pipes(const Exec& exec, Stdout mode)
    {
        Fd in_read;
        Fd out_write;
        Fd err_write;
        make_pipe(in_read, in_);
        make_pipe(out_, out_write);
        make_pipe(err_, err_write);

        pid_ = ::fork();
        if (pid_ < 0) {
            system_error("fork");
        }
        if (pid_ == 0) {
            exec_child(exec, in_read.get(), out_write.get(), err_write.get(), mode);
        }
        if (mode != Stdout::pipe) {
            out_.reset();
        }
    }

    // One pseudo-terminal in its default settings (canonical input with echo,
    // Ctrl-D for end of input, "\n" shown as "\r\n"), but for the echo that
    // `terminal` may turn off: the program's streams are its slave side, and
    // the master side is both what the test types (in_) and what the
    // terminal shows (out_, or err_ where stdout goes to a pipe, out_).
    // What `terminal` types ahead is waiting on the slave side before the
    // program starts.
    void start_at_terminal(const Exec& exec, const TerminalSetup& terminal)
    {
        Fd& shown = terminal.stdout_redirected ? err_ : out_;
        shown = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
        if (!shown.open() || ::grantpt(shown.get()) != 0 || ::unlockpt(shown.get()) != 0) {
            system_error("posix_openpt");
        }
        const char* const name = ::ptsname(shown.get());
        if (name == nullptr) {
            system_error("ptsname");
        }
        const std::string slave_name = name;
        in_ = ::fcntl(shown.get(), F_DUPFD_CLOEXEC, 0);
        Fd out_write;
        if (terminal.stdout_redirected) {
            make_pipe(out_, out_write);
        }

        Fd slave{::open(slave_name.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC)};
        if (!slave.open()) {
            system_error("open the pseudo-terminal");
        }
        if (!terminal.echo) {
            termios settings{};
            if (::tcgetattr(slave.get(), &settings) != 0) {
                system_error("tcgetattr");
            }
            settings.c_lflag &= ~tcflag_t{ECHO};
            if (::tcsetattr(slave.get(), TCSANOW, &settings) != 0) {
                system_error("tcsetattr");
            }
        }
        type_ahead(slave, terminal, shown,
                   terminal.stdout_redirected ? outcome_.err : outcome_.out);

        pid_ = ::fork();
        if (pid_ < 0) {
            system_error("fork");
        }
        if (pid_ == 0) {
            exec_at_terminal(exec, slave_name.c_str(), out_write.get());
        }
    }

    // Types the keys that `terminal` types ahead and waits until the
    // terminal holds them, so that their echo comes before anything the
    // program writes: until the terminal has shown that echo (read from
    // `shown` into `into`), or with the echo off until the slave side holds
    // the keys (of complete chunks, each ended by Enter or Ctrl-D).
    void type_ahead(const Fd& slave, const TerminalSetup& terminal, const Fd& shown,
                    std::string& into)
    {
        const std::string& keys = terminal.typed_ahead;
        if (keys.empty()) {
            return;
        }
        if (::write(in_.get(), keys.data(), keys.size()) != static_cast<ssize_t>(keys.size())) {
            system_error("write the typed-ahead keys");
        }
        const auto wait = [this](auto done) {
            while (!done()) {
                if (Clock::now() > deadline_) {
                    throw std::runtime_error("the typed-ahead keys never reached the terminal");
                }
                ::usleep(1000);
            }
        };
        if (terminal.echo) {
            // Ctrl-D is not echoed, and Enter shows as "\r\n".
            std::string echo;
            for (const char key : keys) {
                if (key != '\x04') {
                    echo += key == '\n' ? "\r\n" : std::string(1, key);
                }
            }
            ::fcntl(shown.get(), F_SETFL, O_NONBLOCK);
            wait([&] {
                std::array<char, 4096> buffer{};
                const ssize_t got = ::read(shown.get(), buffer.data(), buffer.size());
                if (got > 0) {
                    into.append(buffer.data(), static_cast<std::size_t>(got));
                }
                return into.size() >= echo.size();
            });
            ::fcntl(shown.get(), F_SETFL, 0);
            return;
        }
        // Ctrl-D ends a chunk and is not held itself.
        const auto held = static_cast<int>(keys.size()) -
                          static_cast<int>(std::count(keys.begin(), keys.end(), '\x04'));
        wait([&] {
            int waiting = 0;
            return ::ioctl(slave.get(), FIONREAD, &waiting) != 0 || waiting >= held;
        });
    }

    static void drain(const pollfd& polled, Fd& fd, std::string& into)
    {
        if (polled.fd < 0 || polled.revents == 0) {
            return;
        }
        std::array<char, 4096> buffer{};
        const ssize_t got = ::read(fd.get(), buffer.data(), buffer.size());
        if (got > 0) {
            into.append(buffer.data(), static_cast<std::size_t>(got));
        } else if (got == 0 || errno != EINTR) {
            fd.reset();
        }
    }

    void feed()
    {
        const ssize_t put = ::write(in_.get(), pending_.data(), pending_.size());
        if (put > 0) {
            pending_.erase(0, static_cast<std::size_t>(put));
        } else if (put < 0 && errno != EAGAIN && errno != EINTR) {
            // The program closed its stdin (or ended): the rest is not wanted.
            pending_.clear();
            in_.reset();
        }
    }

    Fd in_;
    Fd out_;
    Fd err_;
    pid_t pid_ = -1;
    bool reaped_ = false;
    std::string pending_;
    Outcome outcome_;
    Clock::time_point deadline_ = Clock::now() + time_limit;
};

}  // namespace

void PrintTo(const Outcome& outcome, std::ostream* os)
{
    *os << "stdout " << ::testing::PrintToString(outcome.out) << ", stderr "
        << ::testing::PrintToString(outcome.err) << ", status " << outcome.status
        << (outcome.timed_out ? " (killed at the time limit)" : "");
}

Outcome run(const Executable& program, const std::string& input, Stdout out)
{
    Session session{program, out};
    session.send(input);
    return session.finish();
}

Outcome run_stepwise(const Executable& program, const std::vector<Step>& steps, Stdout out,
                     const TerminalSetup& terminal, const Hazards& hazards)
{
    Session session{program, out, terminal, hazards};
    std::size_t seen = 0;
    for (const Step& step : steps) {
        const bool arrived = session.pump(
            [&] { return session.out().find(step.prompt, seen) != std::string::npos; });
        if (!arrived) {
            session.stalled_at(step.prompt);
            break;
        }
        seen = session.out().find(step.prompt, seen) + step.prompt.size();
        if (step.signal != 0) {
            session.signal_when_waiting(step.signal);
        }
        if (step.close_stdout) {
            session.close_stdout();
        }
        // A non-blocking read finds nothing before the input is sent.
        if (hazards.nonblocking_stdin) {
            session.wait_until_waiting();
        }
        session.send(step.input);
    }
    // A signal sent last, with no input, is to end the program while it
    // waits: it must not find the input's end first.
    const bool ended_by_signal =
        !steps.empty() && steps.back().signal != 0 && steps.back().input.empty();
    return session.finish(ended_by_signal);
}

}  // namespace testing_support
