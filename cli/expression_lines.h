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
    // end of input.
    std::optional<std::string> next();

  private:
    std::optional<std::string> readEdited() const;
    static std::optional<std::string> readPlain();
    void remember(const std::string& line);

    bool terminal_;
    std::string lastRemembered_;  // the newest history entry, not to be added twice
};

}  // namespace numiko
