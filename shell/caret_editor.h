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
#include <vector>

#include "shell/display_layout.h"

namespace numiko {

class CaretEditor {
  public:
    static constexpr std::size_t kMaxLength = 2048;  // codes

    // A code's label, or an empty view when the code shows as itself.
    using LabelLookup = std::u32string_view (*)(char32_t code);

    explicit CaretEditor(int lineLength, LabelLookup labels = nullptr);

    // Inserts the codes at the caret and puts the caret after them. Refused whole (false)
    // when the caret is not valid or the expression would pass kMaxLength, so a key is
    // never half-inserted.
    bool insert(std::u32string_view codes);
    // Removes the code before the caret (a whole label at once); nothing at the start.
    void deleteBeforeCaret();
    void clear();
    // Replaces the whole expression (a result, a message) and puts the caret at its end.
    // Callers keep it within kMaxLength.
    void replaceAll(std::u32string codes);
    // A click or a cursor key moved the caret.
    void placeCaret(int displayPosition) { caret_ = displayPosition; }

    const std::u32string& codes() const { return codes_; }
    std::string text() const;  // the codes as UTF-8
    bool empty() const { return codes_.empty(); }

    int caret() const { return caret_; }  // display position
    DisplayPoint caretPoint() const { return layout_.pointOf(caret_); }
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
    // The code index the caret stands before, when it stands between two codes.
    std::optional<std::size_t> caretIndex() const;
    void putCaretAfter(std::size_t index);

    DisplayLayout layout_;
    LabelLookup labels_;
    std::u32string codes_;
    int caret_ = 0;
};

}  // namespace numiko
