// Runs a program on a pseudo-terminal in the scratch directory, as a user at a terminal
// would, with its standard output sent to a file so that what it answers can be told from
// what it shows while editing. HOME is the scratch directory and XDG_STATE_HOME a folder of
// the session's own, unless the environment given says otherwise.
#pragma once

#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "process_runner.h"

namespace numiko::testing {

// Variables set in the program's environment; an empty value unsets the variable.
using Environment = std::vector<std::pair<std::string, std::string>>;

class TerminalSession {
  public:
    TerminalSession(const std::string& program, const std::vector<std::string>& args,
                    const Environment& environment = {})
        : stdoutPath_(scratchDir() / "terminal_stdout") {
        std::filesystem::remove(stdoutPath_);
        winsize size{};
        size.ws_row = 24;
        size.ws_col = 80;
        pid_ = forkpty(&master_, nullptr, nullptr, &size);
        if (pid_ == 0) startChild(program, args, environment);
    }
    ~TerminalSession() {
        if (pid_ > 0 && !finished_) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
        if (master_ >= 0) ::close(master_);
    }
    TerminalSession(const TerminalSession&) = delete;
    TerminalSession& operator=(const TerminalSession&) = delete;

    bool started() const { return pid_ > 0; }

    void type(const std::string& keys) {
        [[maybe_unused]] auto n = ::write(master_, keys.data(), keys.size());
    }

    // Reads until the terminal has shown count occurrences of text; false when they do not
    // come, nothing having been shown for timeoutMs.
    bool waitFor(const std::string& text, int count = 1, int timeoutMs = 20000) {
        while (occurrences(text) < count) {
            if (!readSome(timeoutMs)) return false;
        }
        return true;
    }

    // Types the end of input (Ctrl+D) until the program ends, then returns its exit status,
    // or -1 when it did not end by itself. Typed again because the line editor switches the
    // terminal between its modes around each line: a Ctrl+D that arrives in between is taken
    // by the terminal itself and never reaches the program.
    int endInputAndFinish() {
        constexpr int kTries = 100;  // 20 s at most
        for (int i = 0; i < kTries; ++i) {
            type("\x04");
            while (readSome(200)) {
            }
            if (::waitpid(pid_, &status_, WNOHANG) == pid_) {
                reaped_ = true;
                break;
            }
        }
        return finish();
    }

    // Waits until the count-th prompt "> " is shown and the line editor has had a moment to
    // take the terminal for the new line.
    bool waitForPrompt(int count) {
        if (!waitFor("> ", count)) return false;
        ::usleep(100'000);
        return true;
    }

    // Waits for the program to end (the terminal closes when it does); its exit status, or -1
    // when it did not end by itself.
    int finish() {
        while (!reaped_ && readSome()) {
        }
        int raw = status_;
        if (!reaped_ && ::waitpid(pid_, &raw, WNOHANG) == 0) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, &raw, 0);
        }
        finished_ = true;
        return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    }

    std::string answers() const { return slurp(stdoutPath_); }
    const std::string& shown() const { return shown_; }

  private:
    [[noreturn]] void startChild(const std::string& program, const std::vector<std::string>& args,
                                 const Environment& environment) {
        std::string command = "cd " + quoted(scratchDir().string()) + " && exec " + quoted(program);
        for (const std::string& a : args)
            command += ' ' + quoted(a);
        command += " >" + quoted(stdoutPath_.string());
        // A known terminal, and none of the user's own key bindings.
        ::setenv("TERM", "xterm", 1);
        ::setenv("HOME", scratchDir().c_str(), 1);
        ::unsetenv("EDITRC");
        // A history of the session's own, so that no earlier session's lines come up.
        const auto state = scratchDir() / ("state_" + std::to_string(::getpid()));
        ::setenv("XDG_STATE_HOME", state.c_str(), 1);
        for (const auto& [name, value] : environment) {
            if (value.empty()) {
                ::unsetenv(name.c_str());
            } else {
                ::setenv(name.c_str(), value.c_str(), 1);
            }
        }
        ::execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
        std::_Exit(127);
    }

    int occurrences(const std::string& text) const {
        int n = 0;
        for (auto at = shown_.find(text); at != std::string::npos; at = shown_.find(text, at + 1)) {
            ++n;
        }
        return n;
    }

    // A generous bound, so that a program that never answers fails the test instead of hanging.
    bool readSome(int timeoutMs = 20000) {
        pollfd p{master_, POLLIN, 0};
        if (::poll(&p, 1, timeoutMs) <= 0) return false;
        char buffer[4096];
        const ssize_t n = ::read(master_, buffer, sizeof buffer);
        if (n <= 0) return false;
        shown_.append(buffer, static_cast<std::size_t>(n));
        return true;
    }

    std::filesystem::path stdoutPath_;
    int master_ = -1;
    pid_t pid_ = -1;
    bool finished_ = false;
    bool reaped_ = false;
    int status_ = 0;
    std::string shown_;
};

}  // namespace numiko::testing
