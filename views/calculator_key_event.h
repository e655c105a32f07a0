// Hardware keys a calculator window answers alike: Enter is "=", Backspace "<-", Escape "C".
#pragma once

#include <optional>

#include "shell/key_table.h"

class QKeyEvent;

namespace numiko {

// The on-screen key action the key event stands for, or nullopt for any other key.
std::optional<KeyAction> calculatorKeyAction(const QKeyEvent& event);

}  // namespace numiko
