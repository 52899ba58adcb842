#include "run_program.hpp"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>
#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <thread>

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
    bool nonblocking_stdout = false;
    std::string failed;  // said on stderr when the exec fails

    Exec(const Executable& program, const Hazards& hazards, bool settings_guarded)
        : nonblocking_stdin{hazards.nonblocking_stdin},
          nonblocking_stdout{hazards.nonblocking_stdout},
          failed{"test harness: cannot start " + program.command.front() + "\n"}
    {
        for (const std::string& word : program.command) {
            argv.push_back(const_cast<char*>(word.c_str()));
        }
        argv.push_back(nullptr);
        std::string preloaded;
        if (hazards.handler_interrupts_calls) {
            preloaded = SIGNAL_HANDLER_LIBRARY;
        }
        if (settings_guarded) {
            preloaded += std::string{preloaded.empty() ? "" : ":"} + SETTINGS_GUARD_LIBRARY;
        }
        if (!preloaded.empty()) {
            // AddressSanitizer, in the sanitize preset's programs, wants to
            // come first of the libraries: told that another may.
            const char* const asan = std::getenv("ASAN_OPTIONS");
            environment = {"LD_PRELOAD=" + preloaded, std::string{"ASAN_OPTIONS="} +
                                                          (asan != nullptr ? asan : "") +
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
    std::signal(SIGXFSZ, SIG_DFL);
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
    case Stdout::size_limited: {
        const rlimit none{0, 0};
        ::dup2(out, STDOUT_FILENO);
        ::setrlimit(RLIMIT_FSIZE, &none);
        break;
    }
    }
    if (exec.nonblocking_stdin) {
        ::fcntl(STDIN_FILENO, F_SETFL, ::fcntl(STDIN_FILENO, F_GETFL) | O_NONBLOCK);
    }
    if (exec.nonblocking_stdout) {
        ::fcntl(STDOUT_FILENO, F_SETFL, ::fcntl(STDOUT_FILENO, F_GETFL) | O_NONBLOCK);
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
        const Exec exec{program, hazards, terminal.settings_guarded};

        // Writing to a program that has already exited must give EPIPE here,
        // not kill the test.
        std::signal(SIGPIPE, SIG_IGN);

        if (mode == Stdout::terminal) {
            start_at_terminal(exec, terminal);
        } else {
            start_with_pipes(exec, mode, hazards.full_stdout);
        }
        ::fcntl(in_.get(), F_SETFL, O_NONBLOCK);
        // The program's first write waits on the full pipe: interrupted
        // there where a handler interrupts calls, then let through.
        if (filler_ > 0 && hazards.handler_interrupts_calls) {
            wait_until_waiting(SIGWINCH);
            signal_when_waiting(SIGWINCH);
        } else if (filler_ > 0) {
            wait_until_written();
            wait_until_waiting();
        }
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
            std::array<pollfd, 4> fds{{{out_.get(), POLLIN, 0},
                                       {err_.get(), POLLIN, 0},
                                       {may_feed() ? in_.get() : -1, POLLOUT, 0},
                                       {exited_ ? -1 : exit_.get(), POLLIN, 0}}};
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
            exited_ = exited_ || fds[3].revents != 0;
        }
        return true;
    }

    // Whether the program has ended and all that it wrote has been read:
    // its pipes are at their end, and at a terminal, which the test keeps
    // open and so never ends, the program has exited and the terminal
    // holds nothing more.
    bool ended()
    {
        if (!slave_.open()) {
            return !out_.open() && !err_.open();
        }
        if (!exited_) {
            return false;
        }
        Fd& shown = out_terminal_ ? out_ : err_;
        for (;;) {
            pollfd ready{shown.get(), POLLIN, 0};
            if (!shown.open() || ::poll(&ready, 1, 0) <= 0 || (ready.revents & POLLIN) == 0) {
                break;
            }
            drain(ready, shown, out_terminal_ ? outcome_.out : outcome_.err);
        }
        // Where stdout goes to a pipe, that pipe's end.
        const Fd& other = out_terminal_ ? err_ : out_;
        return !other.open();
    }

    void send(const std::string& input) { pending_ += input; }

    // Sends what is pending, closes stdin and waits for the program to end;
    // with `ends_by_itself`, waits for that before stdin is closed.
    Outcome finish(bool ends_by_itself = false)
    {
        const bool fed = pump([this] { return pending_.empty() || !in_.open(); });
        if (ends_by_itself) {
            pump([this] { return ended(); });
        }
        in_.reset();
        const bool over = fed && pump([this] { return ended(); });
        if (!over) {
            ::kill(pid_, SIGKILL);
            outcome_.timed_out = true;
        }
        int status = 0;
        ::waitpid(pid_, &status, 0);
        reaped_ = true;
        outcome_.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        outcome_.out.erase(0, filler_);
        if (slave_.open()) {
            look_at_terminal();
        }
        return outcome_;
    }

    // Sends `signal` to the program now.
    void signal(int signal) const { ::kill(pid_, signal); }

    [[nodiscard]] const std::string& out() const { return outcome_.out; }
    void close_stdout() { out_.reset(); }
    void stalled_at(const std::string& prompt) { outcome_.stalled_at = prompt; }

    // Waits until the program's main thread sleeps with no signal pending,
    // as it does in a read that waits for input, or until the program has
    // ended (or the time is up).
    // With `catching`, it waits for the program to have a handler for
    // that signal first, as it has once a preloaded library installed it.
    void wait_until_waiting(int catching = 0) const
    {
        const std::string status = "/proc/" + std::to_string(pid_) + "/status";
        while (Clock::now() < deadline_) {
            std::ifstream file{status};
            bool sleeping = false;
            bool pending = false;
            bool ended = true;
            bool caught = catching == 0;
            for (std::string line; std::getline(file, line);) {
                if (line.starts_with("State:")) {
                    ended = line.find('Z') != std::string::npos;
                    sleeping = line.find('S') != std::string::npos;
                } else if (line.starts_with("SigPnd:") || line.starts_with("ShdPnd:")) {
                    pending = pending ||
                              line.find_first_not_of('0', line.find('\t') + 1) != std::string::npos;
                } else if (line.starts_with("SigCgt:") && catching != 0) {
                    const unsigned long long mask =
                        std::stoull(line.substr(line.find('\t') + 1), nullptr, 16);
                    caught = ((mask >> (catching - 1)) & 1U) != 0;
                }
            }
            if (ended || (sleeping && !pending && caught)) {
                return;
            }
            ::usleep(1000);
        }
    }

    // Waits until the program has made a write, whether or not it wrote
    // anything (as a write that finds a non-blocking pipe full does not),
    // or has ended.
    void wait_until_written() const
    {
        const std::string io = "/proc/" + std::to_string(pid_) + "/io";
        while (Clock::now() < deadline_) {
            std::ifstream file{io};
            bool ended = true;
            for (std::string line; std::getline(file, line);) {
                if (line.starts_with("syscw:")) {
                    ended = false;
                    if (std::stoull(line.substr(line.find(' ') + 1)) > 0) {
                        return;
                    }
                }
            }
            if (ended) {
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
    // With `full_stdout`, stdout's pipe holds a page and is full.
    void start_with_pipes(const Exec& exec, Stdout mode, bool full_stdout)
    {
        Fd in_read;
        Fd out_write;
        Fd err_write;
        make_pipe(in_read, in_);
        make_pipe(out_, out_write);
        make_pipe(err_, err_write);
        if (full_stdout) {
            fill(out_write);
        }

        // A file of its own, which goes when it is closed.
        if (mode == Stdout::size_limited) {
            std::string name = (std::filesystem::temp_directory_path() / "output-XXXXXX").string();
            out_write = ::mkstemp(name.data());
            if (!out_write.open()) {
                system_error("mkstemp");
            }
            ::unlink(name.c_str());
        }
        pid_ = ::fork();
        if (pid_ < 0) {
            system_error("fork");
        }
        if (pid_ == 0) {
            exec_child(exec, in_read.get(), out_write.get(), err_write.get(), mode);
        }
        watch_exit();
        if (mode != Stdout::pipe) {
            out_.reset();
        }
    }

    // A descriptor that polls readable once the program has exited.
    void watch_exit()
    {
        exit_ = static_cast<int>(::syscall(SYS_pidfd_open, pid_, 0));
        if (!exit_.open()) {
            system_error("pidfd_open");
        }
    }

    // Fills the pipe `write_end` to the brim, at its smallest size, a page.
    void fill(const Fd& write_end)
    {
        ::fcntl(write_end.get(), F_SETPIPE_SZ, 4096);
        const int flags = ::fcntl(write_end.get(), F_GETFL);
        ::fcntl(write_end.get(), F_SETFL, flags | O_NONBLOCK);
        const std::string page(4096, '.');
        for (ssize_t put = 1; put > 0; filler_ += static_cast<std::size_t>(put)) {
            put = std::max<ssize_t>(::write(write_end.get(), page.data(), page.size()), 0);
        }
        ::fcntl(write_end.get(), F_SETFL, flags);
    }

    // What the terminal holds once the program has ended, and whether its
    // settings are as they were.
    void look_at_terminal()
    {
        termios now{};
        outcome_.settings_kept =
            ::tcgetattr(slave_.get(), &now) == 0 && now.c_iflag == settings_.c_iflag &&
            now.c_oflag == settings_.c_oflag && now.c_cflag == settings_.c_cflag &&
            now.c_lflag == settings_.c_lflag &&
            std::equal(std::begin(now.c_cc), std::end(now.c_cc), std::begin(settings_.c_cc));
        ::fcntl(slave_.get(), F_SETFL, O_NONBLOCK);
        std::array<char, 4096> buffer{};
        for (ssize_t got = 1; got > 0;) {
            got = ::read(slave_.get(), buffer.data(), buffer.size());
            if (got > 0) {
                outcome_.unread.append(buffer.data(), static_cast<std::size_t>(got));
            }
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
        out_terminal_ = !terminal.stdout_redirected;
        echoes_ = terminal.echo;
        Fd& shown = out_terminal_ ? out_ : err_;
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

        slave_ = ::open(slave_name.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
        const Fd& slave = slave_;
        if (!slave.open()) {
            system_error("open the pseudo-terminal");
        }
        if (::tcgetattr(slave.get(), &settings_) != 0) {
            system_error("tcgetattr");
        }
        if (!terminal.echo) {
            settings_.c_lflag &= ~tcflag_t{ECHO};
            if (::tcsetattr(slave.get(), TCSANOW, &settings_) != 0) {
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
        watch_exit();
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

    // What the terminal has shown so far: the echo and what the program
    // wrote there.
    [[nodiscard]] const std::string& shown() const
    {
        return out_terminal_ ? outcome_.out : outcome_.err;
    }

    // Whether input may go to the program now.  At a terminal that echoes,
    // the keys go in pieces, each only once the terminal has shown at least
    // the echo of the piece before: a terminal that gets keys faster than
    // its echo is read drops echoes (and, in a full line, keys), which a
    // busy machine would show.
    [[nodiscard]] bool may_feed() const { return !pending_.empty() && shown().size() >= echo_due_; }

    void feed()
    {
        const std::size_t piece =
            echoes_ ? std::min<std::size_t>(pending_.size(), 256) : pending_.size();
        const ssize_t put = ::write(in_.get(), pending_.data(), piece);
        if (put > 0) {
            if (echoes_) {
                echo_due_ = shown().size() + least_echo(std::string_view{pending_}.substr(
                                                 0, static_cast<std::size_t>(put)));
            }
            pending_.erase(0, static_cast<std::size_t>(put));
        } else if (put < 0 && errno != EAGAIN && errno != EINTR) {
            // The program closed its stdin (or ended): the rest is not wanted.
            pending_.clear();
            in_.reset();
        }
    }

    // The least that a terminal in its default settings shows of `keys`:
    // each printable character itself, each line end as "\r\n"; other keys
    // show as more, or, as Ctrl-D, as nothing.
    static std::size_t least_echo(std::string_view keys)
    {
        std::size_t shown = 0;
        for (const char key : keys) {
            shown +=
                key == '\n' ? 2 : (static_cast<unsigned char>(key) >= ' ' && key != '\x7f' ? 1 : 0);
        }
        return shown;
    }

    Fd in_;
    Fd out_;
    Fd err_;
    bool echoes_ = false;       // at a terminal, whether it echoes the keys
    std::size_t echo_due_ = 0;  // how much it must have shown before more keys go
    Fd exit_;                   // the program's pidfd, readable once it has exited
    bool exited_ = false;
    bool out_terminal_ = true;  // at a terminal, whether stdout is the terminal
    Fd slave_;                  // at a terminal, the slave side, which the test keeps open too
    termios settings_{};        // its settings as the program starts
    std::size_t filler_ = 0;    // bytes that filled stdout's pipe before the program wrote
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
    // waits: it must not find the input's end first.  (A full stdout's
    // filler was let through at the start.)
    const bool ended_by_signal =
        !steps.empty() && steps.back().signal != 0 && steps.back().input.empty();
    return session.finish(ended_by_signal);
}

}  // namespace testing_support

namespace testing_support {

Outcome run_signalled_at_terminal(const Executable& program, int signal,
                                  std::chrono::microseconds after, const std::string& prompt)
{
    Session session{program, Stdout::terminal};
    if (!prompt.empty() &&
        !session.pump([&] { return session.out().find(prompt) != std::string::npos; })) {
        session.stalled_at(prompt);
    }
    std::this_thread::sleep_for(after);
    session.signal(signal);
    return session.finish(true);
}

}  // namespace testing_support
