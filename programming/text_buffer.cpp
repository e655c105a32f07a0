/*
 * Keeps text, caret and selection as UTF-8 byte offsets. select and deleteBackward step back over
 * continuation bytes so the offsets stay on character starts.
 */
#include "programming/text_buffer.h"

#include <algorithm>

namespace numiko {
namespace {

bool isContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

}  // namespace

void TextBuffer::setText(std::string_view text) {
    text_ = text;
    caret_ = anchor_ = 0;
}

std::size_t TextBuffer::characterStart(std::size_t offset) const {
    offset = std::min(offset, text_.size());
    // Example: in "a가" the Hangul syllable fills bytes 1 to 3, so offset 2 moves back to 1. The
    // end of the text is kept as it is.
    while (offset > 0 && offset < text_.size() && isContinuationByte(text_[offset]))
        --offset;
    return offset;
}

void TextBuffer::select(std::size_t anchor, std::size_t caret) {
    anchor_ = characterStart(anchor);
    caret_ = characterStart(caret);
}

void TextBuffer::replaceSelection(std::string_view text) {
    const std::size_t from = std::min(anchor_, caret_);
    const std::size_t to = std::max(anchor_, caret_);
    text_.replace(from, to - from, text);
    caret_ = anchor_ = from + text.size();
}

void TextBuffer::deleteBackward() {
    if (anchor_ == caret_) {
        if (caret_ == 0) return;
        // With no selection, the previous character is selected, however many bytes it has, and
        // then removed like a selection.
        std::size_t from = caret_ - 1;
        while (from > 0 && isContinuationByte(text_[from]))
            --from;
        anchor_ = from;
    }
    replaceSelection("");
}

}  // namespace numiko
