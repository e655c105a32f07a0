// A one-line input field as a page holds it: the text, the caret and the selection, the
// characters the field takes, its length limit and, for money and values, the "," that
// groups the integer digits by three.
//
// The keypad and the keyboard edit it alike: typed text replaces the selection or goes in at
// the caret, Backspace and Delete remove the selection or one character beside the caret. A
// "," is never a character of its own to the user: the caret steps over it, and deleting it
// deletes the digit beside it. Positions count characters; the fields hold ASCII only.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace numiko {

class TextField {
  public:
    struct Rules {
        std::string_view accepted = "0123456789.";  // what typing can put in
        std::size_t maxLength = 2048;               // characters, "," included
        bool grouped = false;                       // "," every three integer digits
    };

    TextField() = default;
    explicit TextField(Rules rules) : rules_(rules) {}

    const std::string& text() const { return text_; }
    bool empty() const { return text_.empty(); }
    int caret() const { return caret_; }
    int anchor() const { return anchor_; }
    bool hasSelection() const { return caret_ != anchor_; }

    // Typed text or a key's text: replaces the selection, else goes in at the caret, and the
    // caret follows it. Characters the field does not take are dropped; text that would make
    // the field longer than its limit, or give it a second ".", is refused whole. False when
    // nothing changed.
    bool insert(std::string_view typed);
    // Backspace and "<-": the selection, else the character before the caret.
    bool deleteBackward();
    // Delete: the selection, else the character after the caret.
    bool deleteForward();
    void clear();
    // A value the page writes (a result, a table's rate): the caret goes to its end.
    void setText(std::string_view text);
    // A value kept from an earlier run, taken only when typing could have made it (the ","
    // of a grouped field aside): characters the field takes, one "." at most, within the
    // limit. False, and the field unchanged, for anything else.
    bool restore(std::string_view text);
    // The caret moved or the user selected; both ends are kept within the text.
    void select(int anchor, int caret);
    // The widget's own editing (paste, cut, undo) left this text with the caret here: what
    // the field does not take is dropped, and the caret stays beside the same characters.
    // Beyond the limit a plain field keeps its first characters and a grouped field refuses
    // the text; a text with a second "." is refused. False when the field's text did not
    // change.
    bool edited(std::string_view text, int caret);

  private:
    int selectionStart() const { return caret_ < anchor_ ? caret_ : anchor_; }
    int selectionEnd() const { return caret_ < anchor_ ? anchor_ : caret_; }
    bool takes(char c) const;
    // Puts text in as the new content with the caret after `before` of its characters that
    // are no ","; refused (false) beyond the limit.
    bool store(const std::string& text, std::size_t before);
    bool removeRange(int from, int to);

    Rules rules_;
    std::string text_;
    int caret_ = 0;
    int anchor_ = 0;
};

}  // namespace numiko
