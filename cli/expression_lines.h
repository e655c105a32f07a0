// Where numiko-calc reads its expressions when none is on the command line. On a terminal
// the user edits each line after a prompt (see LineEditor); from a file or a pipe the lines
// are read as they are, with no prompt to spoil the output, and counted, so that an error
// can name its line.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

namespace numiko {

class InterruptWatch;
class LineEditor;

class ExpressionLines {
  public:
    // With interrupts (a terminal session), lines are edited at a prompt and Ctrl+C gives a
    // line up; without, they are read from standard input as they come.
    explicit ExpressionLines(const InterruptWatch* interrupts = nullptr);
    ~ExpressionLines();
    ExpressionLines(const ExpressionLines&) = delete;
    ExpressionLines& operator=(const ExpressionLines&) = delete;

    // The next line that is not blank, without its line end (LF or CR LF); nullopt at the
    // end of input, or when a line could not be read (then failure tells why).
    std::optional<std::string> next();
    // The number (from 1) of the line next returned last, counting every line read.
    std::size_t lineNumber() const { return lineNumber_; }

    enum class Failure { None, OutOfMemory, Unreadable };
    Failure failure() const { return failure_; }

  private:
    std::optional<std::string> readEdited();
    std::optional<std::string> readPlain();

    std::unique_ptr<LineEditor> editor_;
    Failure failure_ = Failure::None;
    std::size_t lineNumber_ = 0;
};

}  // namespace numiko
