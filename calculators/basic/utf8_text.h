// Conversions between UTF-8 and text held one character per element.
//
// The calculator counts, breaks lines and places its caret by characters, and a Korean
// message must never be cut in the middle of a character.
#pragma once

#include <string>
#include <string_view>

namespace numiko {

std::u32string utf8ToChars(std::string_view text);  // an invalid byte becomes U+FFFD
std::string charsToUtf8(std::u32string_view text);

}  // namespace numiko
