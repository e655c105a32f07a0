/*
 * Base of calculator dialogs that edit an expression at a caret. makeDisplay creates the
 * CaretDisplay, wires its caret moves and result copying to the calculator, and filters its key
 * presses so that handleKey sees them first. handleKey turns paste, copy, Delete, the editing keys
 * and typed characters into calls on the calculator, pressKey, typeText or typeCharacter, calling
 * refresh after paste, Delete and typing. makeDisplay must run before any key arrives or
 * showCalculator is called, since both use the display and calculator it stores.
 */
#include "views/expression_dialog.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <utility>

#include "text/utf8_text.h"
#include "views/calculator_key_event.h"
#include "views/control_names.h"
#include "views/qt_text.h"

namespace numiko {

ExpressionDialog::ExpressionDialog(std::span<const KeyDef> keys, QWidget* parent)
    : QDialog(parent), keys_(keys) {}

CaretDisplay* ExpressionDialog::makeDisplay(int id, ExpressionCalculator& calculator) {
    calculator_ = &calculator;
    display_ = new CaretDisplay(
        [&calculator](DisplayPoint anchor, DisplayPoint caret) {
            calculator.placeSelection(anchor, caret);
        },
        [&calculator] { return calculator.copiedResult(); }, this);
    display_->setObjectName(controlName(id));
    display_->installEventFilter(this);
    display_->setFocus();
    return display_;
}

namespace {

bool isEditingKey(const QKeyEvent& event) {
    switch (event.key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Backspace:
        case Qt::Key_Escape:
            return true;
        default:
            return false;
    }
}

}  // namespace

void ExpressionDialog::showCalculator() {
    display_->showEditor(calculator_->editor());
    display_->showMark(calculator_->inexactNote());
}

bool ExpressionDialog::handleKey(const QKeyEvent& event) {
    if (event.matches(QKeySequence::Paste)) {
        typeText(utf8Text(QGuiApplication::clipboard()->text()));
        refresh();
        return true;
    }
    if (event.matches(QKeySequence::Copy)) {
        display_->copyResultOrSelection();
        return true;
    }
    // Only the keypad modifier is allowed, so the keypad's Del deletes too, while Shift+Delete or
    // Ctrl+Delete fall through.
    if (event.key() == Qt::Key_Delete && !(event.modifiers() & ~Qt::KeypadModifier)) {
        calculator_->deleteAfterCaret();
        refresh();
        return true;
    }
    if (isEditingKey(event)) {
        const KeyDef* key = keypadKeyFor(keys_, event);
        if (key != nullptr) pressKey(key->id);
        // An editing key this dialog's table lacks is left unhandled.
        return key != nullptr;
    }
    // Ctrl+A and the like stay with the display (selecting, moving).
    if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    bool handled = false;
    // The event's text can hold several characters; each is tried, and the key counts as handled
    // if any one was taken.
    for (char32_t c : decodeUtf8(utf8Text(event.text())))
        handled = typeCharacter(c) || handled;
    if (handled) refresh();
    return handled;
}

void ExpressionDialog::keyPressEvent(QKeyEvent* event) {
    if (handleKey(*event)) return;
    // An unhandled Escape is swallowed, so it never reaches QDialog, which would close the dialog.
    if (event->key() == Qt::Key_Escape) return;
    QDialog::keyPressEvent(event);
}

bool ExpressionDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == display_ && event->type() == QEvent::KeyPress)
        return handleKey(static_cast<const QKeyEvent&>(*event));
    return QDialog::eventFilter(watched, event);
}

}  // namespace numiko
