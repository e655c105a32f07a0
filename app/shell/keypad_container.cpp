/*
 * Looks a key up by id and forwards its action to the tab control's current page; the close key
 * returns true before any page is consulted.
 */
#include "app/shell/keypad_container.h"

#include <algorithm>

namespace numiko {

bool KeypadContainer::press(int keyId) {
    // find_if stops at the first key with this id, so a later key sharing the id is never reached.
    const auto key = std::find_if(keys_.begin(), keys_.end(),
                                  [keyId](const KeypadKey& k) { return k.id == keyId; });
    if (key == keys_.end()) return false;
    if (key->action == KeypadAction::Close) return true;
    KeypadPage* page = tabs_.currentPage();
    if (page == nullptr) return false;
    switch (key->action) {
        case KeypadAction::InsertKeyText:
            page->InsertKeyText(key->text);
            break;
        case KeypadAction::DeleteLastChar:
            page->DeleteLastChar();
            break;
        case KeypadAction::ClearField:
            page->ClearField();
            break;
        case KeypadAction::Calculate:
            page->Calculate();
            break;
        case KeypadAction::Close:
            break;
    }
    return false;
}

}  // namespace numiko
