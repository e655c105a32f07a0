/*
 * Sends the three keys that edit the text straight to the caret editor and leaves every other
 * action to the caller.
 */
#include "shell/editor_keys.h"

#include "text/utf8_text.h"

namespace numiko {

bool applyEditorKey(CaretEditor& editor, const KeyDef& key) {
    switch (key.action) {
        case KeyAction::Insert:
            // A refused insert (invalid caret, length limit) is not passed on; the key still
            // counts as handled.
            editor.insert(decodeUtf8(key.text));
            return true;
        case KeyAction::DeleteLastChar:
            editor.deleteBeforeCaret();
            return true;
        case KeyAction::ClearField:
            editor.clear();
            return true;
        default:
            return false;
    }
}

}  // namespace numiko
