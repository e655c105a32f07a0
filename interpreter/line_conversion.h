// Conversion of one typed line by a small format, the way scanf reads its input: blanks in
// the format skip blanks, other characters must match, and "%d", "%s", "%c" and "%[set]"
// (each with an optional width) store a field. Without a width a field takes all it can,
// so a long word or number is never cut.
#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace numiko {

// "%d" stores an int, the other conversions a text.
using ScannedField = std::variant<int, std::string>;

// The fields stored, in order; the walk ends at the first conversion that finds nothing
// to store or the first character that does not match.
std::vector<ScannedField> convertLine(std::string_view format, std::string_view line);

}  // namespace numiko
