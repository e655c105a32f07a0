// The one exception type of the script language. Raised by value anywhere in a run and
// caught only by the run entry, which turns it into the result record.
#pragma once

#include <string>
#include <string_view>

namespace numiko {

// Codes of the error table; the run entry pairs each with its Korean message.
enum class ErrorCode : int {
    None = 0,
    BadArraySubscript = 1,
    BadFunctionDeclaration = 2,
    BadGlobalDeclaration = 3,
    TypeMismatch = 4,
    Syntax = 5,
    MissingOpenParen = 6,
    MissingCloseParen = 7,
    MissingComma = 8,
    MissingSemicolon = 9,
    MissingOpenBrace = 10,
    BadArrayAssignment = 11,
    UndeclaredVariable = 12,
    BadLocalDeclaration = 13,
    FunctionNotFound = 14,
    BadArgument = 15,
    FileNotFound = 16,
    OutOfMemory = 17,
    MissingOpenBracket = 18,
    MissingCloseBracket = 19,
    DivisionByZero = 20,
    Stopped = 21,
};

// The Korean message of a code ("" for a code outside the table).
std::string_view errorMessage(int code);

class CInterpreterException {
  public:
    CInterpreterException(ErrorCode code, std::string_view detail)
        : code_(static_cast<int>(code)), detail_(detail) {}

    int code() const { return code_; }
    const std::string& detail() const { return detail_; }
    int reservedNumber() const { return 0; }

  private:
    int code_;
    std::string detail_;
};

}  // namespace numiko
