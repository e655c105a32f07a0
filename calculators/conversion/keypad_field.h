// The edit fields the keypad writes into on the conversion pages.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace numiko {

// A field holds at most this many characters; a key that would make it longer is ignored,
// so no amount of typing can grow a number past what the arithmetic reads sensibly.
inline constexpr std::size_t kMaxFieldLength = 2048;

inline bool fitsField(std::string_view text) {
    return text.size() <= kMaxFieldLength;
}

// "<-": drops the last character; an empty field stays empty.
inline void dropLastChar(std::string& field) {
    if (!field.empty()) field.pop_back();
}

}  // namespace numiko
