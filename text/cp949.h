// CP949, the Korean code page older script and data files were written in.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace numiko {

// The text converted from CP949 to UTF-8; bytes that do not convert are kept as they are.
std::string utf8FromCp949(std::string_view text);

// True when every byte of the text is CP949: a file that is neither this nor UTF-8 is no text.
bool isCp949(std::string_view text);

// The UTF-8 text in CP949, or nullopt when a character has no CP949 form (or the text is
// not valid UTF-8).
std::optional<std::string> cp949FromUtf8(std::string_view text);

}  // namespace numiko
