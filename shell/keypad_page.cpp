/*
 * Implements the keypad operations on the current field and on the fields the view reports the
 * user editing, calling fieldChanged only after a change. It also strips and re-inserts the
 * thousands commas of money text.
 */
#include "shell/keypad_page.h"

#include <algorithm>
#include <cctype>

namespace numiko {

std::string KeypadPage::takeMessage() {
    std::string message;
    message.swap(message_);
    return message;
}

TextField* KeypadPage::currentTextField() {
    // takesKeys is checked again on every use, so a field that stops taking keys after it got the
    // focus no longer receives keypad keys.
    return current_ != kNoField && takesKeys(current_) ? findField(current_) : nullptr;
}

void KeypadPage::InsertKeyText(std::string_view text) {
    // A false result from insert skips fieldChanged, so the page is not told of an edit that did
    // not happen.
    if (TextField* field = currentTextField(); field != nullptr && field->insert(text))
        fieldChanged(current_);
}

void KeypadPage::DeleteLastChar() {
    if (TextField* field = currentTextField(); field != nullptr && field->deleteBackward())
        fieldChanged(current_);
}

void KeypadPage::ClearField() {
    TextField* field = currentTextField();
    if (field == nullptr) return;
    // Unlike insert and delete, clear is not asked whether anything changed, so fieldChanged runs
    // even for a field that was already empty.
    field->clear();
    fieldChanged(current_);
}

void KeypadPage::focusField(int id) {
    // Focusing a field that does not take keys leaves the earlier current field in place.
    if (takesKeys(id)) current_ = id;
}

const TextField* KeypadPage::textField(int id) const {
    return findField(id);
}

void KeypadPage::editField(int id, std::string_view text, int caret) {
    TextField* field = takesKeys(id) ? findField(id) : nullptr;
    if (field == nullptr) return;
    // The edited field becomes current, so the keypad's next key goes where the user just typed.
    current_ = id;
    if (field->edited(text, caret)) fieldChanged(id);
}

void KeypadPage::deleteInField(int id, bool forward) {
    TextField* field = takesKeys(id) ? findField(id) : nullptr;
    if (field == nullptr) return;
    current_ = id;
    if (forward ? field->deleteForward() : field->deleteBackward()) fieldChanged(id);
}

void KeypadPage::selectInField(int id, int anchor, int caret) {
    // Unlike editing, a selection is recorded without checking takesKeys and without changing the
    // current field.
    if (TextField* field = findField(id)) field->select(anchor, caret);
}

std::string KeypadPage::removeGrouping(std::string_view text) {
    std::string plain(text);
    std::erase(plain, ',');
    return plain;
}

namespace {

bool isDigit(char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

}  // namespace

std::string KeypadPage::regroupDigits(std::string_view text) {
    const std::string plain = removeGrouping(text);
    // Without a '.', point is the text's size, so the whole text is the integer part and
    // substr(point) is empty.
    const std::size_t point = std::min(plain.find('.'), plain.size());

    // Walk the integer part backwards, putting a "," in front of every third digit that has
    // another digit before it, so "-123" and ".5" come out unchanged.
    std::string grouped;
    int digitsWritten = 0;
    // The i-- > 0 test walks i from point-1 down to 0 without wrapping the unsigned index.
    for (std::size_t i = point; i-- > 0;) {
        const bool digitBefore = i > 0 && isDigit(plain[i - 1]);
        grouped.push_back(plain[i]);
        // With "1234567", the third digit counted is '5', which has '4' before it, so a ',' is
        // added; "567" and then "234" get commas, and reversing gives "1,234,567".
        if (isDigit(plain[i]) && ++digitsWritten % 3 == 0 && digitBefore) grouped.push_back(',');
    }
    std::reverse(grouped.begin(), grouped.end());
    return grouped + plain.substr(point);
}

}  // namespace numiko
