// The financial screen: the keypad container with the deposit, installment, time value and
// loan pages.
#pragma once

#include "calculators/financial/interest_page_view.h"
#include "calculators/financial/loan_page_view.h"
#include "calculators/financial/time_value_page_view.h"
#include "views/keypad_container_dialog.h"

namespace numiko {

class FinancialDialog : public KeypadContainerDialog {
  public:
    // Opens with the last inputs of each page the settings kept, and keeps them there when it
    // goes; without settings, with a fresh set in memory of its own.
    explicit FinancialDialog(QWidget* parent = nullptr, Settings* kept = nullptr);
    ~FinancialDialog() override;

    DepositPageView& depositView() const { return deposit_; }
    InstallmentPageView& installmentView() const { return installment_; }
    TimeValuePageView& timeValueView() const { return timeValue_; }
    LoanPageView& loanView() const { return loan_; }

  private:
    FinancialPage& page(int index) const;

    ScreenSettings kept_;
    DepositPageView& deposit_;
    InstallmentPageView& installment_;
    TimeValuePageView& timeValue_;
    LoanPageView& loan_;
};

}  // namespace numiko
