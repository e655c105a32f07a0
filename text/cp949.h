// CP949, the Korean code page older script and data files were written in.
#pragma once

#include <string>
#include <string_view>

namespace numiko {

// The text converted from CP949 to UTF-8; bytes that do not convert are kept as they are.
std::string utf8FromCp949(std::string_view text);

}  // namespace numiko
