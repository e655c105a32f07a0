#include "views/calculator_key_event.h"

#include <QKeyEvent>

namespace numiko {

std::optional<KeyAction> calculatorKeyAction(const QKeyEvent& event) {
    switch (event.key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return KeyAction::Calculate;
        case Qt::Key_Backspace:
            return KeyAction::DeleteLastChar;
        case Qt::Key_Escape:
            return KeyAction::ClearField;
        default:
            return std::nullopt;
    }
}

}  // namespace numiko
