// The expression a calculator edits at a caret.
//
// The expression is a string of codes. A plain code shows as itself; a screen may give some
// codes a label of several characters (the scientific calculator shows one code as "SIN").
// The display shows the labels broken into lines, and the caret lives in display
// coordinates: the view places it anywhere, and it is valid only between two codes, never
// inside a label. Editing at an invalid caret does nothing.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "shell/display_layout.h"

namespace numiko {

class CaretEditor {
  public:
    static constexpr std::size_t kMaxLength = 2048;  // codes

    // A code's label, or an empty view when the code shows as itself.
    using LabelLookup = std::u32string_view (*)(char32_t code);

    explicit CaretEditor(int lineLength, LabelLookup labels = nullptr);

    // Inserts the codes in place of the selection, or at the caret, and puts the caret after
    // them. Refused whole (false) when the caret or an end of the selection is not valid or
    // the expression would pass kMaxLength, so a key is never half-inserted.
    bool insert(std::u32string_view codes);
    // Removes the selection, or the code before the caret (a whole label at once); nothing
    // at the start.
    void deleteBeforeCaret();
    // Removes the selection, or the code after the caret; nothing at the end.
    void deleteAfterCaret();
    void clear();
    // Replaces the whole expression (a result, a message) and puts the caret at its end.
    // Callers keep it within kMaxLength.
    void replaceAll(std::u32string codes);
    // A click or a cursor key moved the caret.
    void placeCaret(int displayPosition) { caret_ = anchor_ = displayPosition; }
    // The user selected from the anchor to the caret (display positions).
    void placeSelection(int anchorPosition, int caretPosition) {
        anchor_ = anchorPosition;
        caret_ = caretPosition;
    }

    const std::u32string& codes() const { return codes_; }
    std::string text() const;  // the codes as UTF-8
    bool empty() const { return codes_.empty(); }

    int caret() const { return caret_; }  // display position
    DisplayPoint caretPoint() const { return layout_.pointOf(caret_); }
    // The other end of the selection; the caret itself when nothing is selected.
    DisplayPoint anchorPoint() const { return layout_.pointOf(anchor_); }
    bool caretIsValid() const { return caretIndex().has_value(); }
    const DisplayLayout& layout() const { return layout_; }

    // The display: the labels in lines of lineLength characters, the last one possibly empty
    // when the one before it is full.
    std::vector<std::string> displayLines() const;
    // The same as one text with CR LF line ends: what display positions count in.
    std::string displayText() const;
    // The labels on one line.
    std::u32string labelText() const;

  private:
    int widthOf(char32_t code) const;
    // The code index a display position stands before, when it stands between two codes.
    std::optional<std::size_t> indexAt(int position) const;
    std::optional<std::size_t> caretIndex() const { return indexAt(caret_); }
    // The codes selected, [first, second); empty at the caret. Nothing when an end of the
    // selection lies inside a label.
    std::optional<std::pair<std::size_t, std::size_t>> editedRange() const;
    // Removes the codes of the range and puts the caret where they were.
    void removeRange(std::pair<std::size_t, std::size_t> range);
    void putCaretAfter(std::size_t index);

    DisplayLayout layout_;
    LabelLookup labels_;
    std::u32string codes_;
    int caret_ = 0;
    int anchor_ = 0;
};

}  // namespace numiko
