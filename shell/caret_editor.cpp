/*
 * Keeps the expression as codes and maps between code indices and display positions. widthOf gives
 * each code's shown width, indexAt adds widths up to the characters before a position, and
 * putCaretAfter goes the other way through the layout. Every edit first asks editedRange for the
 * codes between caret and anchor, and does nothing when either end lies inside a label. After an
 * edit, the caret and anchor are put together after the edited codes. The display views slice the
 * text that labelText builds.
 */
#include "shell/caret_editor.h"

#include <algorithm>

#include "text/utf8_text.h"

namespace numiko {

CaretEditor::CaretEditor(int lineLength, LabelLookup labels)
    : layout_(lineLength), labels_(labels) {}

// A code with no lookup, or with an empty label, counts one character; any other code counts its
// label's length, so a code labelled "SIN" counts 3.
int CaretEditor::widthOf(char32_t code) const {
    const std::u32string_view label = labels_ != nullptr ? labels_(code) : std::u32string_view();
    return label.empty() ? 1 : static_cast<int>(label.size());
}

std::u32string CaretEditor::labelText() const {
    // Without a lookup every code shows as itself, so the codes are already the text.
    if (labels_ == nullptr) return codes_;
    std::u32string shown;
    for (char32_t code : codes_) {
        const std::u32string_view label = labels_(code);
        if (label.empty()) {
            shown.push_back(code);
        } else {
            shown += label;
        }
    }
    return shown;
}

std::optional<std::size_t> CaretEditor::indexAt(int position) const {
    // Position 0 gives index 0 even for an empty expression.
    if (position == 0) return 0;
    const int characters = layout_.charactersBefore(position);
    int width = 0;
    // Widths are summed code by code. For x, a "SIN" code and y, counts 0, 1, 4 and 5 give indices
    // 0 to 3. Counts 2 and 3 fall inside the label and give nullopt, as does any count past the
    // last code.
    for (std::size_t index = 0;; ++index) {
        if (width == characters) return index;
        if (width > characters || index == codes_.size()) return std::nullopt;
        width += widthOf(codes_[index]);
    }
}

void CaretEditor::putCaretAfter(std::size_t index) {
    int width = 0;
    for (std::size_t i = 0; i < index; ++i)
        width += widthOf(codes_[i]);
    caret_ = anchor_ = layout_.positionOf(width);
}

std::optional<std::pair<std::size_t, std::size_t>> CaretEditor::editedRange() const {
    const std::optional<std::size_t> caret = caretIndex();
    const std::optional<std::size_t> anchor = indexAt(anchor_);
    if (!caret || !anchor) return std::nullopt;
    // Taking the min and max makes a selection made from right to left give the same range.
    return std::pair{std::min(*caret, *anchor), std::max(*caret, *anchor)};
}

void CaretEditor::removeRange(std::pair<std::size_t, std::size_t> range) {
    codes_.erase(range.first, range.second - range.first);
    // Even an empty range resets the caret here, which drops the selection and snaps the caret
    // onto a code boundary.
    putCaretAfter(range.first);
}

bool CaretEditor::insert(std::u32string_view codes) {
    const auto range = editedRange();
    // Counts the size after the replacement. 2047 codes with 2 selected and 3 new gives 2048,
    // which is allowed; one code more is refused.
    if (!range || codes_.size() - (range->second - range->first) + codes.size() > kMaxLength)
        return false;
    codes_.replace(range->first, range->second - range->first, codes);
    putCaretAfter(range->first + codes.size());
    return true;
}

void CaretEditor::deleteBeforeCaret() {
    auto range = editedRange();
    if (!range) return;
    // An empty range widens by one code backwards, so a labelled code goes whole. At index 0 it
    // stays empty and only the caret is reset.
    if (range->first == range->second && range->first > 0) --range->first;
    removeRange(*range);
}

void CaretEditor::deleteAfterCaret() {
    auto range = editedRange();
    if (!range) return;
    // An empty range widens by one code forwards; at the end it stays empty.
    if (range->first == range->second && range->second < codes_.size()) ++range->second;
    removeRange(*range);
}

void CaretEditor::clear() {
    codes_.clear();
    // Position 0 is valid for empty text without asking the layout.
    caret_ = anchor_ = 0;
}

void CaretEditor::replaceAll(std::u32string codes) {
    codes_ = std::move(codes);
    putCaretAfter(codes_.size());
}

std::string CaretEditor::text() const {
    return encodeUtf8(codes_);
}

std::vector<std::string> CaretEditor::displayLines() const {
    const std::u32string shown = labelText();
    const auto length = static_cast<std::size_t>(layout_.lineLength());
    std::vector<std::string> lines;
    // Slices are taken until one is short, so a text whose length is a multiple of the line length
    // ends with an empty line. 23 characters at length 23 give the full line and "", and empty
    // text gives one empty line.
    for (std::size_t start = 0;; start += length) {
        const std::size_t from = std::min(start, shown.size());
        lines.push_back(encodeUtf8(std::u32string_view(shown).substr(from, length)));
        if (shown.size() - from < length) return lines;
    }
}

std::string CaretEditor::displayText() const {
    std::string text;
    for (const std::string& line : displayLines())
        text += line + "\r\n";
    // displayLines always gives at least one line, so there are always two bytes to drop.
    text.resize(text.size() - 2);  // the last line has no line end
    return text;
}

}  // namespace numiko
