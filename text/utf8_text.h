// UTF-8, the narrow encoding of every text in the program, and wide text (one Unicode code
// point per element) where characters are counted or shown one by one. There is one decoder:
// script output reaches the console byte by byte, so it keeps the bytes of a character that
// is not complete yet, and whole strings go through the same decoder so that a broken
// sequence reads the same wherever it turns up.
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
    // The input ended: each byte still held stands for one unknown character.
    void finish(std::u32string& out);
    // True while the bytes of an incomplete character wait for the rest.
    bool hasPending() const { return needed_ > 0; }
    // True once any byte was shown as U+FFFD (a U+FFFD written in the text does not count).
    bool replacedAny() const { return replacedAny_; }

  private:
    void start(unsigned char byte, std::u32string& out);
    bool continues(unsigned char byte) const;
    void replace(std::u32string& out);

    char32_t code_ = 0;
    int needed_ = 0;  // continuation bytes still missing
    int seen_ = 0;    // continuation bytes taken so far
    unsigned char lead_ = 0;
    bool replacedAny_ = false;
};

// The whole text decoded; a character cut off by the end of the text gives one U+FFFD per
// byte it had (see Utf8Decoder::finish).
std::u32string decodeUtf8(std::string_view text);
// True when decodeUtf8 would replace nothing: overlong, surrogate and out-of-range forms,
// stray continuation bytes and cut-off characters all make the text invalid.
bool isValidUtf8(std::string_view text);

// The UTF-8 bytes of wide text; a value that is no character is written as U+FFFD.
std::string encodeUtf8(std::u32string_view text);

}  // namespace numiko
