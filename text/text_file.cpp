/*
 * Reads and writes script and data files. readTextFile loads a whole regular file and returns it
 * as UTF-8, converting from CP949 when the bytes are not valid UTF-8. TextFile wraps a C FILE
 * together with a size and a position that it keeps itself: open sets both, readByte and write
 * advance the position, and atEnd compares the two, so reading relies on the size taken at open.
 */
#include "text/text_file.h"

#include <fstream>

#include "text/cp949.h"
#include "text/utf8_text.h"

namespace numiko {

std::optional<std::string> readTextFile(const std::string& path) {
    std::error_code error;
    // The error code keeps the filesystem calls from throwing; a missing path or a folder gives
    // nullopt.
    if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
    const auto size = std::filesystem::file_size(path, error);
    std::ifstream file(path, std::ios::binary);
    if (error || !file) return std::nullopt;
    // Read at once into a text of the file's size: a large file takes its size once, not
    // the doubling room of a text grown piece by piece.
    std::string text(static_cast<std::size_t>(size), '\0');
    file.read(text.data(), static_cast<std::streamsize>(text.size()));
    if (file.bad()) return std::nullopt;
    // The text is cut to the bytes actually read, in case the file shrank after its size was
    // taken.
    text.resize(static_cast<std::size_t>(file.gcount()));
    if (isValidUtf8(text)) return text;
    // Text that is neither UTF-8 nor CP949 is still returned, with its unconvertible bytes kept.
    return utf8FromCp949(text);
}

std::int64_t TextFile::open(const std::filesystem::path& name, Mode mode) {
    close();
    std::error_code error;
    if (mode == Mode::Read) {
        // A folder opens for reading on some systems; it is no file to read.
        if (!std::filesystem::is_regular_file(name, error)) return kInvalid;
        const auto length = std::filesystem::file_size(name, error);
        if (error) return kInvalid;
        file_ = std::fopen(name.c_str(), "rb");
        // The size is stored before the open is checked; if fopen failed, the check below resets
        // it to kInvalid.
        size_ = static_cast<std::int64_t>(length);
    } else {
        file_ = std::fopen(name.c_str(), "wb");
        size_ = 0;
    }
    if (file_ == nullptr) {
        size_ = kInvalid;
        return kInvalid;
    }
    position_ = 0;
    return size_;
}

std::int64_t TextFile::openNarrow(std::string_view name, Mode mode) {
    // Each byte becomes a char8_t, so the path is taken as UTF-8 rather than in the local code
    // page.
    const std::u8string wide(name.begin(), name.end());
    return open(std::filesystem::path(wide), mode);
}

bool TextFile::close() {
    bool stored = true;
    if (file_ != nullptr) stored = std::fclose(file_) == 0;
    file_ = nullptr;
    // A closed file reports kInvalid for both size and position, which makes atEnd true.
    size_ = position_ = kInvalid;
    return stored;
}

int TextFile::readByte() {
    if (file_ == nullptr) return -1;
    const int byte = std::fgetc(file_);
    if (byte == EOF) return -1;
    ++position_;
    return byte;
}

std::optional<std::string> TextFile::readLine() {
    int byte = readByte();
    // Only an empty first read gives nullopt; a last line without a line feed is still returned.
    if (byte == -1) return std::nullopt;
    std::string line;
    for (; byte != -1 && byte != '\n'; byte = readByte()) {
        if (byte != '\r') line.push_back(static_cast<char>(byte));
    }
    return line;
}

std::size_t TextFile::write(std::string_view bytes) {
    if (file_ == nullptr) return 0;
    const std::size_t written = std::fwrite(bytes.data(), 1, bytes.size(), file_);
    position_ += static_cast<std::int64_t>(written);
    // Writing past the known size grows it, so after three writes of 4 bytes to a new file size()
    // is 12.
    if (position_ > size_) size_ = position_;
    return written;
}

}  // namespace numiko
