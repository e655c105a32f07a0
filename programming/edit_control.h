// The program text's edit control as the editor page sees it: the window system provides the
// real one (with undo, selection, a caret the user moves); TextBuffer is the same control in
// memory. Texts are UTF-8 with "\n" line breaks, as edit widgets hold them.
#pragma once

#include <string>
#include <string_view>

namespace numiko {

class EditControl {
  public:
    virtual ~EditControl() = default;

    virtual std::string text() const = 0;
    // Replaces the whole text; the caret goes to the start.
    virtual void setText(std::string_view text) = 0;
    // Replaces the selection (or inserts at the caret); the caret ends behind the new text.
    virtual void replaceSelection(std::string_view text) = 0;
    // Backspace: removes the selection, or else the character before the caret.
    virtual void deleteBackward() = 0;
};

}  // namespace numiko
