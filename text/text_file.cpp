#include "text/text_file.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "text/cp949.h"
#include "text/utf8_text.h"

namespace numiko {

std::optional<std::string> readTextFile(const std::string& path) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (file.bad()) return std::nullopt;
    return isValidUtf8(text) ? text : utf8FromCp949(text);
}

}  // namespace numiko
