// Reading a script file for a run: UTF-8 as it is, older CP949 files converted to UTF-8.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace numiko {

bool isValidUtf8(std::string_view text);
// The text converted from CP949 to UTF-8; bytes that do not convert are kept as they are.
std::string utf8FromCp949(std::string_view text);
// The file's text in UTF-8, or nullopt when it cannot be read.
std::optional<std::string> readScriptFile(const std::string& path);

}  // namespace numiko
