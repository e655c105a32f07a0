// Script files on disk: plain text, one program, CR LF line breaks, in UTF-8 or (older
// files) CP949. Loading refuses what is no text; saving never replaces a read-only file and
// never loses the old content when the new one cannot be stored.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace numiko {

enum class ScriptEncoding { Utf8, Cp949 };

struct ScriptLoad {
    enum class Status { Loaded, CannotOpen, HasNul, NotText, TooLarge };
    Status status = Status::CannotOpen;
    // Loaded: the file's lines, each followed by CR LF, in UTF-8.
    std::string text;
    // What the file was written in, so that a save writes it back the same way.
    ScriptEncoding encoding = ScriptEncoding::Utf8;
    // CannotOpen: the system's error number.
    int error = 0;
};

// The file's program. A file with a NUL byte, or one that is valid neither as UTF-8 nor as
// CP949, is no program text (a binary file) and is refused; one of more than maxBytes is
// refused unread (TooLarge).
ScriptLoad loadScript(const std::filesystem::path& path,
                      std::size_t maxBytes = static_cast<std::size_t>(-1));

struct ScriptSave {
    enum class Status { Saved, ReadOnly, CannotOpen, CannotWrite };
    Status status = Status::Saved;
    // Not Saved: the system's error number.
    int error = 0;
    // The file was to be CP949 but a character has no CP949 form: it was written in UTF-8.
    bool becameUtf8 = false;
};

// Stores the UTF-8 text under the name in the encoding (CP949 where every character has a
// CP949 form). A file whose mode lets no one write is refused, even for the superuser; a
// replaced file keeps its permissions; on any failure the old file keeps its content.
ScriptSave saveScript(const std::filesystem::path& path, std::string_view text,
                      ScriptEncoding encoding);

// The reason for a system error number, in Korean.
std::string fileErrorText(int error);

}  // namespace numiko
