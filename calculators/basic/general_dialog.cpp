#include "calculators/basic/general_dialog.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>
#include <utility>

#include "calculators/basic/general_texts.h"
#include "views/calculator_key_event.h"
#include "views/caret_display.h"
#include "views/control_names.h"
#include "views/key_grid.h"
#include "views/qt_text.h"

namespace numiko {

namespace {

using Id = GeneralControl;

}  // namespace

GeneralDialog::GeneralDialog(Evaluator evaluate, QWidget* parent)
    : QDialog(parent), logic_(std::move(evaluate)) {
    setWindowTitle(qtText(general_texts::kTitle));
    setObjectName(dialogName(kGeneralDialogTemplate));
    display_ = new CaretDisplay([this](DisplayPoint caret) { logic_.placeCaret(caret); },
                                [this] { return logic_.lastResult(); }, this);
    display_->setObjectName(controlName(Id::Display));
    display_->installEventFilter(this);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(display_, 2);
    layout->addWidget(makeSlotRows(), 1);
    layout->addWidget(makeKeypad(), 5);
    resize(420, 620);
    refresh();
    display_->setFocus();
}

QWidget* GeneralDialog::makeSlotRows() {
    slots_ = new KeyGrid(
        kGeneralSlots, [this](int id) { press(static_cast<Id>(id)); }, this);
    for (const KeyDef& slot : kGeneralSlots) {
        // Six equal slots however long a stored value is; the tooltip shows it whole.
        QPushButton* button = slots_->button(slot.id);
        button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Expanding);
        button->setMinimumWidth(0);
    }
    return slots_;
}

QWidget* GeneralDialog::makeKeypad() {
    keypad_ = new KeyGrid(
        kGeneralKeypad, [this](int id) { press(static_cast<Id>(id)); }, this);
    return keypad_;
}

QPushButton* GeneralDialog::button(GeneralControl id) const {
    if (QPushButton* key = keypad_->button(id)) return key;
    return slots_->button(id);
}

void GeneralDialog::press(GeneralControl id) {
    if (logic_.press(id)) {
        accept();
        return;
    }
    refresh();
}

void GeneralDialog::refresh() {
    const MemorySlots& memory = logic_.memory();
    for (std::size_t slot = 0; slot < kGeneralSlots.size(); ++slot) {
        const QString caption = qtText(memory.caption(static_cast<int>(slot)));
        slots_->button(kGeneralSlots[slot].id)->setText(caption);
        slots_->button(kGeneralSlots[slot].id)->setToolTip(caption);
    }
    display_->showEditor(logic_.editor());
}

bool GeneralDialog::handleKey(const QKeyEvent& event) {
    if (event.matches(QKeySequence::Paste)) {
        logic_.typeText(utf8Text(QGuiApplication::clipboard()->text()));
        refresh();
        return true;
    }
    if (const std::optional<KeyAction> action = calculatorKeyAction(event)) {
        if (const KeyDef* key = findKeyWithAction(kGeneralKeypad, *action)) {
            press(static_cast<Id>(key->id));
            return true;
        }
    }
    // Ctrl+C and the like stay with the display (copying the selection).
    if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    const std::optional<Id> key = generalKeyForTypedText(utf8Text(event.text()));
    if (!key) return false;
    press(*key);
    return true;
}

void GeneralDialog::keyPressEvent(QKeyEvent* event) {
    // Escape means "C" here, never "close the window".
    if (!handleKey(*event)) QDialog::keyPressEvent(event);
}

bool GeneralDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == display_ && event->type() == QEvent::KeyPress)
        return handleKey(static_cast<const QKeyEvent&>(*event));
    return QDialog::eventFilter(watched, event);
}

}  // namespace numiko
