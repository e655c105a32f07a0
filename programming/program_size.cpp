/*
 * Measures programs in characters. programFit reads a whole UTF-8 text byte by byte. editFit
 * judges a pending edit from the counts around the selection, without reading the rest of the
 * text. editRefusal turns a verdict into the message shown to the user.
 */
#include "programming/program_size.h"

#include <algorithm>

#include "programming/programming_texts.h"

namespace numiko {
namespace {

// U+2029 is the paragraph separator that Qt uses for line breaks in selected text.
bool isLineBreak(char16_t c) {
    return c == u'\n' || c == u'\u2029';
}

}  // namespace

ProgramFit programFit(std::string_view utf8) {
    std::size_t characters = 0;
    std::size_t lineLength = 0;
    std::size_t line = 1;
    ProgramFit fit;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto byte = static_cast<unsigned char>(utf8[i]);
        if ((byte & 0xC0) == 0x80) continue;  // inside a character
        if (byte == '\r' && i + 1 < utf8.size() && utf8[i + 1] == '\n') continue;
        ++characters;
        if (byte == '\n') {
            ++line;
            lineLength = 0;
        } else if (++lineLength > kMaxLineCharacters && fit.fits()) {
            fit = {ProgramFit::Verdict::LineTooLong, line};
        }
    }
    if (characters > kMaxProgramCharacters) return {ProgramFit::Verdict::TooLarge, 0};
    return fit;
}

ProgramFit editFit(std::size_t total, std::size_t removed, std::size_t before, std::size_t after,
                   std::u16string_view inserted) {
    // min keeps total - removed from wrapping below zero when removed exceeds total.
    if (total - std::min(total, removed) + inserted.size() > kMaxProgramCharacters)
        return {ProgramFit::Verdict::TooLarge, 0};
    // The inserted text's first line joins what stands before it, its last what follows.
    std::size_t line = before;
    // Each line break closes a line that must fit on its own; the text after the last break joins
    // `after`. Example: before 9,998 plus "abc" with no break gives 10,001, which is refused
    // whatever `after` is.
    for (char16_t c : inserted) {
        if (isLineBreak(c)) {
            if (line > kMaxLineCharacters) return {ProgramFit::Verdict::LineTooLong, 0};
            line = 0;
        } else {
            ++line;
        }
    }
    if (line + after > kMaxLineCharacters) return {ProgramFit::Verdict::LineTooLong, 0};
    return {};
}

// Fits gives an empty string.
std::string editRefusal(const ProgramFit& fit) {
    switch (fit.verdict) {
        case ProgramFit::Verdict::TooLarge:
            return std::string(programming_texts::kProgramTooLarge);
        case ProgramFit::Verdict::LineTooLong:
            return std::string(programming_texts::kLineTooLong);
        case ProgramFit::Verdict::Fits:
            break;
    }
    return {};
}

}  // namespace numiko
