/*
 * Finds the pressed key's row in the container's key table and acts on its action for the current
 * Shift state. Close and Shift are answered by the container itself; the four editing actions
 * reach the selected page.
 */
#include "shell/keypad_container.h"

namespace numiko {

bool KeypadContainer::press(int keyId) {
    const KeyDef* key = findKey(keys_, keyId);
    if (key == nullptr) return false;
    const KeyAction action = key->actionFor(shifted_);
    // Close and Shift are handled before the page is looked up, so both work even when no page is
    // selected.
    if (action == KeyAction::Close) return true;
    if (action == KeyAction::Shift) {
        shifted_ = !shifted_;
        return false;
    }
    KeypadPage* page = tabs_.currentPage();
    if (page == nullptr) return false;
    switch (action) {
        case KeyAction::Insert:
            page->InsertKeyText(key->textFor(shifted_));
            break;
        case KeyAction::DeleteLastChar:
            page->DeleteLastChar();
            break;
        case KeyAction::ClearField:
            page->ClearField();
            break;
        case KeyAction::Calculate:
            page->Calculate();
            break;
        // Memory, Command and the other actions are left to the screen: press changes nothing for
        // them and returns false.
        default:
            break;
    }
    return false;
}

}  // namespace numiko
