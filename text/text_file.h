// Reading a script or data file: UTF-8 as it is, older CP949 files converted to UTF-8.
#pragma once

#include <optional>
#include <string>

namespace numiko {

// The file's text in UTF-8, or nullopt when it cannot be read (missing, not a regular file).
std::optional<std::string> readTextFile(const std::string& path);

}  // namespace numiko
