/*
 * Reads a script file as raw bytes and returns it as UTF-8: text that passes the UTF-8 check stays
 * as it is, and other text is converted from CP949 through iconv.
 */
#include "cli/script_file.h"

#include <iconv.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace numiko {

bool isValidUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        auto c = static_cast<unsigned char>(text[i]);
        std::size_t extra = 0;
        // Lead bytes C2–DF, E0–EF and F0–F4 take one, two or three continuation bytes; any other
        // byte from 0x80 up fails.
        if (c >= 0xC2 && c <= 0xDF) {
            extra = 1;
        } else if (c >= 0xE0 && c <= 0xEF) {
            extra = 2;
        } else if (c >= 0xF0 && c <= 0xF4) {
            extra = 3;
        } else if (c >= 0x80) {
            return false;
        }
        // A sequence cut off by the end fails: a last byte E0 needs i + 2 within the text.
        if (i + extra >= text.size()) return false;
        for (std::size_t k = 1; k <= extra; ++k) {
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
        }
        i += extra + 1;
    }
    return true;
}

std::string utf8FromCp949(std::string_view text) {
    iconv_t cd = iconv_open("UTF-8", "CP949");
    if (cd == reinterpret_cast<iconv_t>(-1)) return std::string(text);
    std::string out;
    std::string buffer(4 * text.size() + 16, '\0');
    char* in = const_cast<char*>(text.data());
    std::size_t inLeft = text.size();
    while (inLeft > 0) {
        char* outPtr = buffer.data();
        std::size_t outLeft = buffer.size();
        std::size_t rc = iconv(cd, &in, &inLeft, &outPtr, &outLeft);
        out.append(buffer.data(), static_cast<std::size_t>(outPtr - buffer.data()));
        // When iconv stops at a byte it cannot convert, that byte is copied unchanged and
        // conversion resumes after it.
        if (rc == static_cast<std::size_t>(-1) && inLeft > 0) {
            out += *in;  // a byte CP949 does not know stays as it was
            ++in;
            --inLeft;
        }
    }
    iconv_close(cd);
    return out;
}

std::optional<std::string> readScriptFile(const std::string& path) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
    // Binary mode keeps every byte unchanged for the UTF-8 check.
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (file.bad()) return std::nullopt;
    return isValidUtf8(text) ? text : utf8FromCp949(text);
}

}  // namespace numiko
