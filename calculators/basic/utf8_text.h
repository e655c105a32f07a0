// Conversions between UTF-8 and text held one character per element.
//
// The calculator counts, breaks lines and places its caret by characters, and a Korean
// message must never be cut in the middle of a character.
#pragma once

#include <string>
#include <string_view>

#include "text/utf8_text.h"

namespace numiko {

// An invalid byte becomes U+FFFD.
inline std::u32string utf8ToChars(std::string_view text) {
    return decodeUtf8(text);
}
inline std::string charsToUtf8(std::u32string_view text) {
    return encodeUtf8(text);
}

}  // namespace numiko
