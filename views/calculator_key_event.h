// The hardware keyboard on a calculator window: which key of the screen's table a key event
// presses (see keypadKeyFor in shell/key_table.h).
#pragma once

#include <span>

#include "shell/key_table.h"

class QKeyEvent;

namespace numiko {

// Enter, Backspace and Escape, or the one character typed without Ctrl, Alt or Meta, looked up
// in the table. Null for any other key (arrows, shortcuts) and for a key the table lacks.
const KeyDef* keypadKeyFor(std::span<const KeyDef> keys, const QKeyEvent& event);

}  // namespace numiko
