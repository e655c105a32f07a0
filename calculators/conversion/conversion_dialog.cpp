#include "calculators/conversion/conversion_dialog.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QTabWidget>

#include "calculators/conversion/conversion_texts.h"
#include "views/calculator_key_event.h"
#include "views/control_names.h"
#include "views/qt_text.h"

namespace numiko {

ConversionDialog::ConversionDialog(QWidget* parent)
    : KeypadContainerDialog(kConversionKeys, parent) {
    setWindowTitle(qtText(conversion_texts::kTitle));
    setObjectName(dialogName(kConversionDialogTemplate));
    tabs()->setObjectName(controlName(ConversionControl::Tabs));
    unitView_ = &addPage<UnitPage, UnitPageView>(conversion_texts::kUnitTab).view;
    currencyView_ = &addPage<CurrencyPage, CurrencyPageView>(conversion_texts::kCurrencyTab).view;
    // Keys typed anywhere on the screen reach the keypad, also from a list or a field that
    // would otherwise keep them (a list searches its items by typed text).
    for (QWidget* child : findChildren<QWidget*>())
        child->installEventFilter(this);
}

bool ConversionDialog::pressTypedKey(const QKeyEvent& event) {
    if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    const std::optional<KeyAction> action = calculatorKeyAction(event);
    const std::string text = utf8Text(event.text());
    const KeyDef* key = action ? findKeyWithAction(container().keys(), *action)
                               : keypadKeyFor(container().keys(), {TypedKeyKind::Character, text});
    if (key == nullptr) return false;
    KeypadContainerDialog::key(key->id)->click();
    return true;
}

void ConversionDialog::keyPressEvent(QKeyEvent* event) {
    // Escape means "C" here, never "close the window".
    if (!pressTypedKey(*event)) KeypadContainerDialog::keyPressEvent(event);
}

bool ConversionDialog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && pressTypedKey(static_cast<const QKeyEvent&>(*event)))
        return true;
    return KeypadContainerDialog::eventFilter(watched, event);
}

}  // namespace numiko
