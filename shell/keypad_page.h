// Base of every page shown in a keypad-with-tabs screen.
//
// The container's keypad knows nothing about a page's fields: it forwards each key through
// these four operations to whichever page is selected. A page that has something to tell the
// user (a missing input, a refused value) leaves a message that the view shows in a box.
//
// A page with input fields names each by its control id (findField). The keypad's keys then
// act on the current field, the one that last had the focus, at its caret and selection, and
// the view reports the user's own editing and caret moves in a field through editField and
// selectInField, so the keypad and the keyboard edit a field alike.
#pragma once

#include <string>
#include <string_view>

#include "shell/text_field.h"

namespace numiko {

class KeypadPage {
  public:
    static constexpr int kNoField = -1;

    virtual ~KeypadPage() = default;

    // By default the first three act on the current field.
    virtual void InsertKeyText(std::string_view text);  // "0", "00", "1" .. "9", "."
    virtual void DeleteLastChar();                      // the "<-" key
    virtual void ClearField();                          // the "C" key
    virtual void Calculate() = 0;                       // the "=" key

    // A field received the focus: the keypad's keys go to it from now on, unless it does not
    // take them (a disabled field, a result).
    void focusField(int id);
    int currentField() const { return current_; }
    // The field with this id; null for an id that names none.
    const TextField* textField(int id) const;
    // Whether the field takes the keypad and the keyboard now.
    bool acceptsKeys(int id) const { return takesKeys(id); }
    // The user edited the field in its widget (typing, paste, cut, undo); see
    // TextField::edited. Ignored for a field that does not take keys.
    void editField(int id, std::string_view text, int caret);
    // Backspace (forward: Delete) typed in the field: the selection, or the character beside
    // the caret, with the "," of a grouped number stepped over.
    void deleteInField(int id, bool forward);
    // The user moved the caret or selected in the field.
    void selectInField(int id, int anchor, int caret);

    // The message the view should show once; empty when there is none.
    std::string takeMessage();

    // The page's answer as plain digits (no grouping), for Ctrl+C without a selection; empty
    // before there is one.
    virtual std::string lastResult() const { return {}; }

    // Money fields: "1,234.5" -> "1234.5".
    static std::string removeGrouping(std::string_view text);
    // Money fields: "1234567.891" -> "1,234,567.891". Only digits before the first "." are
    // grouped; a sign or other leading character never gets a "," after it.
    static std::string regroupDigits(std::string_view text);

  protected:
    void showMessage(std::string_view text) { message_ = text; }

    // The page's field with this id, or null.
    virtual TextField* findField(int /*id*/) { return nullptr; }
    const TextField* findField(int id) const {
        return const_cast<KeypadPage*>(this)->findField(id);
    }
    // Whether the field takes the keypad and the keyboard now; by default every field does.
    virtual bool takesKeys(int id) const { return findField(id) != nullptr; }
    // The content of a field changed by the keypad or the keyboard.
    virtual void fieldChanged(int /*id*/) {}
    void resetCurrentField() { current_ = kNoField; }

  private:
    // The current field, when it still takes keys.
    TextField* currentTextField();

    std::string message_;
    int current_ = kNoField;
};

}  // namespace numiko
