// Script files on disk: plain text, one program, CR LF line breaks.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace numiko {

// The file's lines, each followed by CR LF (so the text always ends with a line break), in
// UTF-8: a file that is not valid UTF-8 is an older CP949 file and is converted. nullopt when
// the file cannot be opened.
std::optional<std::string> loadScript(const std::filesystem::path& path);

// Stores exactly these bytes under the name. The text goes to a new file beside the old one,
// which replaces it only once everything is written, so a failure keeps the old file whole.
bool saveScript(const std::filesystem::path& path, std::string_view text);

}  // namespace numiko
