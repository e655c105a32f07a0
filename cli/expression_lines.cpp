#include "cli/expression_lines.h"

#include <cstdio>
#include <new>

#include "cli/line_editor.h"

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

ExpressionLines::ExpressionLines(const InterruptWatch* interrupts) {
    if (interrupts != nullptr)
        editor_ = std::make_unique<LineEditor>(*interrupts, calcHistoryPath());
}

ExpressionLines::~ExpressionLines() {
    // Ends the prompt line left open by Ctrl+D, so the shell's prompt starts a line of its own.
    if (editor_) std::fputc('\n', stderr);
}

std::optional<std::string> ExpressionLines::next() {
    while (auto line = editor_ ? readEdited() : readPlain()) {
        ++lineNumber_;
        if (isBlank(*line)) continue;
        if (editor_) editor_->remember(*line);
        return line;
    }
    return std::nullopt;
}

// A line given up with Ctrl+C is no line: the next prompt follows.
std::optional<std::string> ExpressionLines::readEdited() {
    std::string line;
    for (;;) {
        switch (editor_->read(line)) {
            case LineEditor::Outcome::Line:
                return withoutCarriageReturn(std::move(line));
            case LineEditor::Outcome::Cancelled:
                continue;
            case LineEditor::Outcome::End:
                return std::nullopt;
        }
    }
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
