// Lines of a program that the language reads differently from what a C programmer expects.
// The language gives a comparison a tighter hold than * / %, ends a while condition at its
// first ")", and refuses a for loop whose first part is empty. Each costs a new user minutes
// (a division by zero, a wrong result, a loop that never ends), so the editor marks such
// lines and the console names the hint when a run ends in an error. Nothing here changes
// what a program does.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace numiko {

struct LanguageHint {
    int line;          // 0-based
    std::string text;  // Korean: how the line reads and how to write it

    bool operator==(const LanguageHint&) const = default;
};

// Reads the program with the interpreter's own lexer; never fails (a text it cannot read
// gives the hints found so far).
std::vector<LanguageHint> languageHints(std::string_view program);

}  // namespace numiko
