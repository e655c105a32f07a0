// Where numiko-calc reads its expressions when none is on the command line. On a terminal
// the user edits each line after a prompt and can recall the earlier lines of the session;
// from a file or a pipe the lines are read as they are, with no prompt to spoil the output.
#pragma once

#include <optional>
#include <string>

namespace numiko {

class ExpressionLines {
  public:
    ExpressionLines();
    ~ExpressionLines();
    ExpressionLines(const ExpressionLines&) = delete;
    ExpressionLines& operator=(const ExpressionLines&) = delete;

    // The next line that is not blank, without its line end (LF or CR LF); nullopt at the
    // end of input, or when a line could not be read (then failure tells why).
    std::optional<std::string> next();

    enum class Failure { None, OutOfMemory, Unreadable };
    Failure failure() const { return failure_; }

  private:
    std::optional<std::string> readEdited() const;
    std::optional<std::string> readPlain();
    void remember(const std::string& line);

    bool terminal_;
    Failure failure_ = Failure::None;
    std::string lastRemembered_;  // the newest history entry, not to be added twice
};

}  // namespace numiko
