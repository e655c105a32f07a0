#include "text/utf8_text.h"

namespace numiko {

void Utf8Decoder::put(char byte, std::u32string& out) {
    auto b = static_cast<unsigned char>(byte);
    if (needed_ == 0) {
        start(b, out);
        return;
    }
    if (!continues(b)) {
        // The character broke off: show what came so far as one unknown character and read
        // the new byte afresh.
        replace(out);
        needed_ = 0;
        start(b, out);
        return;
    }
    code_ = (code_ << 6) | (b & 0x3Fu);
    ++seen_;
    if (--needed_ == 0) out += code_;
}

void Utf8Decoder::start(unsigned char byte, std::u32string& out) {
    seen_ = 0;
    lead_ = byte;
    if (byte < 0x80) {
        out += static_cast<char32_t>(byte);
    } else if (byte >= 0xC2 && byte <= 0xDF) {
        code_ = byte & 0x1Fu;
        needed_ = 1;
    } else if (byte >= 0xE0 && byte <= 0xEF) {
        code_ = byte & 0x0Fu;
        needed_ = 2;
    } else if (byte >= 0xF0 && byte <= 0xF4) {
        code_ = byte & 0x07u;
        needed_ = 3;
    } else {
        replace(out);
    }
}

void Utf8Decoder::finish(std::u32string& out) {
    // The end broke the character off as a following byte would have: the piece read so far
    // shows as one unknown character, the same rule everywhere.
    if (needed_ == 0) return;
    replace(out);
    needed_ = 0;
}

void Utf8Decoder::replace(std::u32string& out) {
    out += kReplacementCharacter;
    replacedAny_ = true;
}

// A continuation byte, refused where it would make an overlong form, a surrogate or a
// value above U+10FFFF.
bool Utf8Decoder::continues(unsigned char byte) const {
    if (byte < 0x80 || byte > 0xBF) return false;
    if (seen_ > 0) return true;
    switch (lead_) {
        case 0xE0:
            return byte >= 0xA0;
        case 0xED:
            return byte <= 0x9F;
        case 0xF0:
            return byte >= 0x90;
        case 0xF4:
            return byte <= 0x8F;
        default:
            return true;
    }
}

namespace {

Utf8Decoder decodeInto(std::string_view text, std::u32string& out) {
    Utf8Decoder decoder;
    for (char byte : text)
        decoder.put(byte, out);
    decoder.finish(out);
    return decoder;
}

}  // namespace

std::u32string decodeUtf8(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    decodeInto(text, out);
    return out;
}

bool isValidUtf8(std::string_view text) {
    std::u32string decoded;
    decoded.reserve(text.size());
    return !decodeInto(text, decoded).replacedAny();
}

std::string encodeUtf8(std::u32string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char32_t c : text) {
        if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = kReplacementCharacter;
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

}  // namespace numiko
