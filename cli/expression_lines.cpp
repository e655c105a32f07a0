#include "cli/expression_lines.h"

#include <editline/readline.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <new>

#include "cli/cli_texts.h"

namespace numiko {
namespace {

bool isBlank(const std::string& line) {
    return line.find_first_not_of(" \t\r") == std::string::npos;
}

// Holds a C stream's lock, so that its bytes are read without taking the lock for each.
class StreamLock {
  public:
    explicit StreamLock(std::FILE* stream) : stream_(stream) { flockfile(stream_); }
    ~StreamLock() { funlockfile(stream_); }
    StreamLock(const StreamLock&) = delete;
    StreamLock& operator=(const StreamLock&) = delete;

  private:
    std::FILE* stream_;
};

std::string withoutCarriageReturn(std::string line) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return line;
}

}  // namespace

ExpressionLines::ExpressionLines() : terminal_(isatty(STDIN_FILENO) == 1) {
    if (!terminal_) return;
    // The prompt and the line being edited go to standard error, so that standard output
    // holds only the answers even when it is redirected to a file.
    rl_instream = stdin;
    rl_outstream = stderr;
    // Lets users bind keys for this program in ~/.editrc.
    rl_readline_name = "numiko-calc";
    // Tab inserts itself: there are no file names to complete in an expression.
    rl_inhibit_completion = 1;
}

ExpressionLines::~ExpressionLines() {
    // Ends the prompt line left open by Ctrl+D, so the shell's prompt starts a line of its own.
    if (terminal_) std::fputc('\n', stderr);
}

std::optional<std::string> ExpressionLines::next() {
    while (auto line = terminal_ ? readEdited() : readPlain()) {
        if (isBlank(*line)) continue;
        if (terminal_) remember(*line);
        return line;
    }
    return std::nullopt;
}

std::optional<std::string> ExpressionLines::readEdited() const {
    const std::string prompt(cli_texts::kCalcPrompt);
    std::unique_ptr<char, decltype(&std::free)> raw(readline(prompt.c_str()), &std::free);
    if (!raw) return std::nullopt;
    return withoutCarriageReturn(raw.get());
}

void ExpressionLines::remember(const std::string& line) {
    if (line == lastRemembered_) return;
    add_history(line.c_str());
    lastRemembered_ = line;
}

// A line that cannot be read (one too long for memory, a failing device) is not the end of
// the input: the lines after it would go unanswered, so the caller learns of it.
// The line is read from the C stream that getchar reads too, byte by byte under one lock;
// every byte but the line feed belongs to the line, a NUL too.
std::optional<std::string> ExpressionLines::readPlain() {
    std::string line;
    int c = EOF;
    try {
        StreamLock lock(stdin);
        while ((c = getc_unlocked(stdin)) != EOF && c != '\n')
            line.push_back(static_cast<char>(c));
    } catch (const std::bad_alloc&) {
        failure_ = Failure::OutOfMemory;
        return std::nullopt;
    }
    if (c == EOF && std::ferror(stdin) != 0) {
        failure_ = Failure::Unreadable;
        return std::nullopt;
    }
    if (c == EOF && line.empty()) return std::nullopt;
    return withoutCarriageReturn(std::move(line));
}

}  // namespace numiko
