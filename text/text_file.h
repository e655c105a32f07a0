// Script and data files. readTextFile takes a whole file as UTF-8 text; TextFile reads a file
// byte by byte or line by line, and writes one.
#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace numiko {

// The file's text in UTF-8, or nullopt when it cannot be read (missing, not a regular file).
std::optional<std::string> readTextFile(const std::string& path);

class TextFile {
  public:
    // Read opens an existing file that others may read too; Write creates the file or
    // empties the one there.
    enum class Mode { Read = 1, Write = 2 };
    // What open returns when the file could not be opened; size and position of a closed file.
    static constexpr std::int64_t kInvalid = -1;

    TextFile() = default;
    ~TextFile() { close(); }
    TextFile(const TextFile&) = delete;
    TextFile& operator=(const TextFile&) = delete;

    // Closes an open file first. Returns the file's size (0 for a new one) or kInvalid.
    std::int64_t open(const std::filesystem::path& name, Mode mode);
    // The same with a UTF-8 file name.
    std::int64_t openNarrow(std::string_view name, Mode mode);
    // False when written bytes could not be stored (disk full and the like).
    bool close();

    bool isOpen() const { return file_ != nullptr; }
    // True when closed or when everything has been read.
    bool atEnd() const { return file_ == nullptr || position_ >= size_; }
    std::int64_t size() const { return size_; }

    // The next byte (0 to 255), or -1 at the end.
    int readByte();
    // The next line without its line feed and with every carriage return dropped, however
    // long; nullopt only when the end was reached before any byte.
    std::optional<std::string> readLine();
    // Returns the number of bytes written.
    std::size_t write(std::string_view bytes);

  private:
    std::FILE* file_ = nullptr;
    std::int64_t size_ = kInvalid;
    std::int64_t position_ = kInvalid;
};

}  // namespace numiko
