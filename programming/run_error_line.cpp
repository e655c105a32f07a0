/*
 * Turns a failed run's result into console and message-box text: an error offset that is known and
 * within the program becomes a 1-based line number, found by counting newlines before it, and a
 * stopped run gets only its error message.
 */
#include "programming/run_error_line.h"

#include <algorithm>

#include "interpreter/interpreter_exception.h"
#include "programming/language_hints.h"

namespace numiko {

std::string runErrorText(std::string_view program, const ScriptRunResult& result) {
    if (!result.errorOffset || *result.errorOffset > program.size()) return result.message;
    const auto line = 1 + std::count(program.begin(), program.begin() + *result.errorOffset, '\n');
    return std::to_string(line) + "번째 줄: " + result.message;
}

std::string runErrorLine(std::string_view program, const ScriptRunResult& result) {
    if (result.errorCode == static_cast<int>(ErrorCode::Stopped))
        return std::string(errorMessage(result.errorCode));
    std::string line = runErrorText(program, result);
    // A line the language reads unlike C is the likeliest cause: name it with the error.
    const std::vector<LanguageHint> hints = languageHints(program);
    // Hint lines count from 0, hence the added 1.
    if (!hints.empty())
        line += "\r\n도움말 (" + std::to_string(hints.front().line + 1) +
                "번째 줄): " + hints.front().text;
    return line;
}

}  // namespace numiko
