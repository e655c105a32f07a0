// UTF-8, the narrow encoding of script texts, and the wide characters (Unicode code points)
// that the console shows. Script output reaches the console byte by byte, so the decoder
// keeps the bytes of a character that is not complete yet.
#pragma once

#include <string>
#include <string_view>

namespace numiko {

// Shown in place of bytes that are no UTF-8 character, so that nothing vanishes silently.
inline constexpr char32_t kReplacementCharacter = U'\uFFFD';

class Utf8Decoder {
  public:
    // Takes one byte and appends to out every character it completes.
    void put(char byte, std::u32string& out);
    // True while the bytes of an incomplete character wait for the rest.
    bool hasPending() const { return needed_ > 0; }

  private:
    void start(unsigned char byte, std::u32string& out);
    bool continues(unsigned char byte) const;

    char32_t code_ = 0;
    int needed_ = 0;  // continuation bytes still missing
    int seen_ = 0;    // continuation bytes taken so far
    unsigned char lead_ = 0;
};

// The UTF-8 bytes of wide text; a value that is no character is written as U+FFFD.
std::string encodeUtf8(std::u32string_view text);

}  // namespace numiko
