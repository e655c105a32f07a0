// TEMPORARY until the text layer lands.
#pragma once
#include <string>
#include <string_view>
namespace numiko {
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view text);
}  // namespace numiko
