// What the editor colours in a line of a program: type and statement keywords, built-in
// names, string and character literals, numbers and comments. A "/*" comment may run over
// several lines, so the state between lines is handed from one line to the next.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace numiko {

enum class SyntaxKind { Type, Keyword, Builtin, String, Number, Comment };

struct SyntaxSpan {
    std::size_t start;  // in UTF-16 code units, as the editor counts
    std::size_t length;
    SyntaxKind kind;

    bool operator==(const SyntaxSpan&) const = default;
};

// inComment: true when the line starts inside a "/*" comment; on return, whether it ends
// inside one.
std::vector<SyntaxSpan> syntaxSpans(std::u16string_view line, bool& inComment);

}  // namespace numiko
