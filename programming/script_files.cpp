#include "programming/script_files.h"

#include <vector>

#include "text/cp949.h"
#include "text/text_file.h"
#include "text/utf8_text.h"

namespace numiko {

std::optional<std::string> loadScript(const std::filesystem::path& path) {
    TextFile file;
    if (file.open(path, TextFile::Mode::Read) == TextFile::kInvalid) return std::nullopt;
    std::vector<std::string> lines;
    bool utf8 = true;
    while (auto line = file.readLine()) {
        utf8 = utf8 && isValidUtf8(*line);
        lines.push_back(std::move(*line));
    }
    // The encoding is the whole file's: one line that is no UTF-8 makes it a CP949 file.
    std::string text;
    for (const std::string& line : lines) {
        text += utf8 ? line : utf8FromCp949(line);
        text += "\r\n";
    }
    return text;
}

namespace {

std::filesystem::path besideTarget(const std::filesystem::path& path) {
    std::filesystem::path temporary = path;
    std::string name(".");
    name.append(path.filename().string()).append(".saving");
    temporary.replace_filename(name);
    return temporary;
}

bool writeWhole(const std::filesystem::path& path, std::string_view text) {
    TextFile file;
    if (file.open(path, TextFile::Mode::Write) == TextFile::kInvalid) return false;
    const bool written = file.write(text) == text.size();
    return file.close() && written;
}

}  // namespace

bool saveScript(const std::filesystem::path& path, std::string_view text) {
    std::error_code error;
    if (path.empty() || std::filesystem::is_directory(path, error)) return false;
    const std::filesystem::path temporary = besideTarget(path);
    if (!writeWhole(temporary, text)) {
        std::filesystem::remove(temporary, error);
        return false;
    }
    // A replaced file keeps who may read and write it.
    const auto old = std::filesystem::status(path, error);
    if (!error && std::filesystem::exists(old))
        std::filesystem::permissions(temporary, old.permissions(), error);
    std::filesystem::rename(temporary, path, error);
    if (error) {
        std::filesystem::remove(temporary, error);
        return false;
    }
    return true;
}

}  // namespace numiko
