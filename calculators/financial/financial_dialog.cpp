/*
 * Hosts the four financial calculator pages as tabs of one keypad dialog and keeps their inputs
 * between sessions. The constructor adds the pages in tab order and names the dialog and each page
 * view. It then restores each page from the kept settings under its group and refreshes that tab's
 * view. The destructor writes each page back under the same group. kPageGroups must follow the tab
 * order, since both loops find pages by position.
 */
#include "calculators/financial/financial_dialog.h"

#include <QTabWidget>
#include <array>

#include "calculators/financial/financial_texts.h"
#include "views/control_names.h"
#include "views/qt_text.h"

namespace numiko {

namespace texts = financial_texts;

namespace {

// The group each page's inputs are kept under, in the order of the tabs.
constexpr std::array<std::string_view, 4> kPageGroups{"deposit", "installment", "timevalue",
                                                      "loan"};

}  // namespace

FinancialDialog::FinancialDialog(QWidget* parent, Settings* kept)
    : KeypadContainerDialog(kFinancialKeys, parent),
      kept_(kept),
      deposit_(addPage<DepositPage, DepositPageView>(texts::kDepositTab).view),
      installment_(addPage<InstallmentPage, InstallmentPageView>(texts::kInstallmentTab).view),
      timeValue_(addPage<TimeValuePage, TimeValuePageView>(texts::kTimeValueTab).view),
      loan_(addPage<LoanPage, LoanPageView>(texts::kLoanTab).view) {
    setWindowTitle(qtText(texts::kTitle));
    setObjectName(dialogName(FinancialTemplate::Container));
    deposit_.setObjectName(dialogName(FinancialTemplate::Deposit));
    installment_.setObjectName(dialogName(FinancialTemplate::Installment));
    timeValue_.setObjectName(dialogName(FinancialTemplate::TimeValue));
    loan_.setObjectName(dialogName(FinancialTemplate::Loan));
    for (std::size_t index = 0; index < kPageGroups.size(); ++index) {
        page(static_cast<int>(index)).restore(kept_->data(), kPageGroups[index]);
        static_cast<KeypadPageView*>(tabs()->widget(static_cast<int>(index)))->refresh();
    }
}

// kept_ is used here, so the settings it points to must outlive the dialog.
FinancialDialog::~FinancialDialog() {
    for (std::size_t index = 0; index < kPageGroups.size(); ++index)
        page(static_cast<int>(index)).keep(kept_->data(), kPageGroups[index]);
}

FinancialPage& FinancialDialog::page(int index) const {
    // The index must name an existing tab whose page is a FinancialPage, because the cast is not
    // checked.
    return static_cast<FinancialPage&>(*container().tabs().pageAt(index));
}

}  // namespace numiko
