#include "calculators/financial/financial_dialog.h"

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
}

}  // namespace numiko
