/*
 * Keeps the RecentFiles list and folder in a SettingsStore as UTF-8 text: the list under one key
 * through readList and writeList, the folder under another. add puts a file's absolute path in
 * front, moves an earlier copy rather than repeating it, and trims the list to kCapacity. restore
 * keeps only absolute paths that still exist, as regular files or as a directory for the folder,
 * each once; keep writes both back.
 */
#include "programming/recent_files.h"

#include <algorithm>
#include <string>
#include <system_error>

namespace numiko {

namespace {

constexpr std::string_view kFilesKey = "programming/recent";
constexpr std::string_view kFolderKey = "programming/folder";

// The path's UTF-8 bytes are copied char by char into the stored text, and pathOf reverses the
// copy.
std::string textOf(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return {text.begin(), text.end()};
}

std::filesystem::path pathOf(const std::string& text) {
    return std::filesystem::path(std::u8string(text.begin(), text.end()));
}

// A failed status call does not throw; its type then matches neither a regular file nor a
// directory, so the path counts as gone.
bool isThere(const std::filesystem::path& path, std::filesystem::file_type type) {
    std::error_code error;
    return path.is_absolute() && std::filesystem::status(path, error).type() == type;
}

}  // namespace

void RecentFiles::add(const std::filesystem::path& file) {
    std::error_code error;
    std::filesystem::path absolute = std::filesystem::absolute(file, error);
    // A path that cannot be made absolute leaves the list and the folder unchanged.
    if (error) return;
    // Erasing first moves a repeated file to the front: adding b to [a, b] gives [b, a].
    std::erase(files_, absolute);
    files_.insert(files_.begin(), absolute);
    if (files_.size() > kCapacity) files_.resize(kCapacity);
    folder_ = absolute.parent_path();
}

void RecentFiles::restore(const SettingsStore& store) {
    // Only a list that could be read replaces files_; otherwise the list in memory stays.
    if (const auto kept = readList(store, kFilesKey, kCapacity)) {
        files_.clear();
        for (const std::string& text : *kept) {
            const std::filesystem::path file = pathOf(text);
            if (isThere(file, std::filesystem::file_type::regular) &&
                std::ranges::find(files_, file) == files_.end())
                files_.push_back(file);
        }
    }
    if (const auto folder = store.read(kFolderKey);
        folder && isThere(pathOf(*folder), std::filesystem::file_type::directory))
        folder_ = pathOf(*folder);
}

void RecentFiles::keep(SettingsStore& store) const {
    std::vector<std::string> texts;
    for (const std::filesystem::path& file : files_)
        texts.push_back(textOf(file));
    writeList(store, kFilesKey, texts);
    // With no folder known yet, the stored folder is left as it was.
    if (!folder_.empty()) store.write(kFolderKey, textOf(folder_));
}

}  // namespace numiko
