/*
 * Builds the general calculator window from a display, the memory slot rows and the keypad,
 * stacked with heights in the ratio 2 : 1 : 5. Every button goes to press(), which hands the id to
 * GeneralCalculator::press. Unless the key closes the window, refresh() then rewrites each slot's
 * caption and tooltip and redraws the display. The slots are restored from the settings in the
 * constructor and kept back in the destructor.
 */
#include "calculators/basic/general_dialog.h"

#include <QPushButton>
#include <QVBoxLayout>
#include <utility>

#include "calculators/basic/general_texts.h"
#include "views/control_names.h"
#include "views/key_grid.h"
#include "views/qt_text.h"
#include "views/window_size.h"

namespace numiko {

namespace {

using Id = GeneralControl;

}  // namespace

GeneralDialog::GeneralDialog(Evaluator evaluate, QWidget* parent, Settings* kept)
    : ExpressionDialog(kGeneralKeypad, parent), kept_(kept), logic_(std::move(evaluate)) {
    // The slots are restored before makeDisplay() and refresh(), so the first view already shows
    // the kept slots.
    logic_.restore(*kept_);
    setWindowTitle(qtText(general_texts::kTitle));
    setObjectName(dialogName(kGeneralDialogTemplate));
    makeDisplay(static_cast<int>(Id::Display), logic_);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(display(), 2);
    layout->addWidget(makeSlotRows(), 1);
    layout->addWidget(makeKeypad(), 5);
    sizeToFitScreen(*this, 420, 620);
    refresh();
}

GeneralDialog::~GeneralDialog() {
    // The slots are kept when the window object is destroyed, not at the moment OFF accepts it.
    logic_.keep(*kept_);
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
    // The keypad grid is asked first; only an id it does not return goes on to the slot grid.
    if (QPushButton* key = keypad_->button(id)) return key;
    return slots_->button(id);
}

void GeneralDialog::press(GeneralControl id) {
    // This is true only for OFF: the window is accepted and no refresh follows.
    if (logic_.press(id)) {
        accept();
        return;
    }
    refresh();
}

void GeneralDialog::refresh() {
    const MemorySlots& memory = logic_.memory();
    // Slot index and kGeneralSlots order match, so slot 0 is the Slot1 button.
    for (std::size_t slot = 0; slot < kGeneralSlots.size(); ++slot) {
        const int id = kGeneralSlots[slot].id;
        const QString caption = qtText(memory.caption(static_cast<int>(slot)));
        const QString hint = slots_->hint(id);
        slots_->button(id)->setText(caption);
        // An empty slot's tooltip is just its hint; a slot in use shows its value followed by the
        // hint in parentheses.
        slots_->button(id)->setToolTip(caption.isEmpty() ? hint : caption + " (" + hint + ")");
    }
    // showCalculator() runs last so the display reflects the press that led here.
    showCalculator();
}

}  // namespace numiko
