/*
 * Maps a Qt key event onto an entry of a calculator's key table: the three editing keys by their
 * kind, any other key by the text the event carries, so the table alone decides which keys press
 * anything.
 */
#include "views/calculator_key_event.h"

#include <QKeyEvent>
#include <string>

#include "views/qt_text.h"

namespace numiko {

const KeyDef* keypadKeyFor(std::span<const KeyDef> keys, const QKeyEvent& event) {
    switch (event.key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return keypadKeyFor(keys, TypedKey{TypedKeyKind::Enter});
        case Qt::Key_Backspace:
            return keypadKeyFor(keys, TypedKey{TypedKeyKind::Backspace});
        case Qt::Key_Escape:
            return keypadKeyFor(keys, TypedKey{TypedKeyKind::Escape});
        default:
            break;
    }
    // A character typed with Ctrl, Alt or Meta is a shortcut, so it presses no key.
    if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return nullptr;
    const std::string typed = utf8Text(event.text());
    return keypadKeyFor(keys, TypedKey{TypedKeyKind::Character, typed});
}

}  // namespace numiko
