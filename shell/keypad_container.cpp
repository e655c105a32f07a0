#include "shell/keypad_container.h"

namespace numiko {

bool KeypadContainer::press(int keyId) {
    const KeyDef* key = findKey(keys_, keyId);
    if (key == nullptr) return false;
    if (key->action == KeyAction::Close) return true;
    KeypadPage* page = tabs_.currentPage();
    if (page == nullptr) return false;
    switch (key->action) {
        case KeyAction::Insert:
            page->InsertKeyText(key->text);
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
        default:
            break;
    }
    return false;
}

}  // namespace numiko
