// The keys every calculator that edits its expression at a caret treats alike.
#pragma once

#include "shell/caret_editor.h"
#include "shell/key_table.h"

namespace numiko {

// Applies an Insert key (its text inserted at the caret), "<-" or "C" to the editor. False,
// and nothing changed, for a key with any other action.
bool applyEditorKey(CaretEditor& editor, const KeyDef& key);

}  // namespace numiko
