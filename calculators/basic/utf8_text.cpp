/*
 * Decodes UTF-8 into one char32_t per character and encodes such text back to UTF-8. A bad byte
 * decodes as U+FFFD, and decoding resumes at the next byte.
 */
#include "calculators/basic/utf8_text.h"

namespace numiko {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// The lead byte's high bits give the sequence length; a continuation byte (10xxxxxx) or a lead of
// 0xF8 and above gives 0.
int sequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead & 0xE0) == 0xC0) return 2;
    if ((lead & 0xF0) == 0xE0) return 3;
    if ((lead & 0xF8) == 0xF0) return 4;
    return 0;
}

}  // namespace

std::u32string utf8ToChars(std::string_view text) {
    std::u32string chars;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int length = sequenceLength(lead);
        // A bad lead byte, or a sequence that would run past the end, yields one U+FFFD for that
        // byte alone.
        if (length == 0 || i + static_cast<std::size_t>(length) > text.size()) {
            chars.push_back(kReplacement);
            ++i;
            continue;
        }
        // This strips the length marker from the lead byte: for length 2, 0x7F >> 2 = 0x1F keeps
        // five bits; length 3 keeps 0x0F and length 4 keeps 0x07.
        char32_t c = length == 1 ? lead : lead & (0x7F >> length);
        bool valid = true;
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            valid = valid && (next & 0xC0) == 0x80;
            // Each continuation byte adds six bits: C3 A9 gives (0x03 << 6) | 0x29 = 0xE9.
            c = (c << 6) | (next & 0x3F);
        }
        chars.push_back(valid ? c : kReplacement);
        // After a bad continuation byte only the lead is consumed, so the byte that follows is
        // read again as a possible lead.
        i += valid ? static_cast<std::size_t>(length) : 1;
    }
    return chars;
}

std::string charsToUtf8(std::u32string_view text) {
    std::string bytes;
    for (char32_t c : text) {
        // The byte count is chosen by the character's range; U+00E9, being below 0x800, becomes C3
        // A9.
        if (c < 0x80) {
            bytes.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            bytes.push_back(static_cast<char>(0xC0 | (c >> 6)));
            bytes.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            bytes.push_back(static_cast<char>(0xE0 | (c >> 12)));
            bytes.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            bytes.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            bytes.push_back(static_cast<char>(0xF0 | (c >> 18)));
            bytes.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
            bytes.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            bytes.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return bytes;
}

}  // namespace numiko
