#include "calculators/financial/financial_dialog.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include "calculators/financial/financial_texts.h"
#include "views/control_names.h"
#include "views/qt_text.h"

namespace numiko {

namespace texts = financial_texts;

FinancialDialog::FinancialDialog(QWidget* parent)
    : KeypadContainerDialog(kFinancialKeys, parent),
      deposit_(addPage<DepositPage, DepositPageView>(texts::kDepositTab).view),
      installment_(addPage<InstallmentPage, InstallmentPageView>(texts::kInstallmentTab).view),
      timeValue_(addPage<TimeValuePage, TimeValuePageView>(texts::kTimeValueTab).view) {
    setWindowTitle(qtText(texts::kTitle));
    setObjectName(dialogName(FinancialTemplate::Container));
    deposit_.setObjectName(dialogName(FinancialTemplate::Deposit));
    installment_.setObjectName(dialogName(FinancialTemplate::Installment));
    timeValue_.setObjectName(dialogName(FinancialTemplate::TimeValue));
    for (FinancialPageView* view :
         std::initializer_list<FinancialPageView*>{&deposit_, &installment_, &timeValue_})
        typeInto(*view);
}

void FinancialDialog::typeInto(FinancialPageView& view) {
    for (QLineEdit* edit : view.edits())
        edit->installEventFilter(this);
}

// The keyboard presses the keypad's keys: digits and ".", Backspace "<-", Escape "C" (never
// "close the screen") and Enter "=".
bool FinancialDialog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return KeypadContainerDialog::eventFilter(watched, event);
    const auto& keyEvent = static_cast<const QKeyEvent&>(*event);
    std::optional<FinancialControl> keyId;
    switch (keyEvent.key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            keyId = FinancialControl::Calculate;
            break;
        case Qt::Key_Backspace:
            keyId = FinancialControl::Backspace;
            break;
        case Qt::Key_Escape:
            keyId = FinancialControl::Clear;
            break;
        default:
            if (!(keyEvent.modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
                keyId = financialKeyForTypedText(utf8Text(keyEvent.text()));
            break;
    }
    if (!keyId) return KeypadContainerDialog::eventFilter(watched, event);
    key(static_cast<int>(*keyId))->click();
    return true;
}

}  // namespace numiko
