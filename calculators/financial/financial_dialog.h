// The financial screen: the keypad container with the deposit, installment and time value
// pages.
#pragma once

#include "calculators/financial/interest_page_view.h"
#include "calculators/financial/time_value_page_view.h"
#include "views/keypad_container_dialog.h"

namespace numiko {

class FinancialDialog : public KeypadContainerDialog {
  public:
    explicit FinancialDialog(QWidget* parent = nullptr);

    DepositPageView& depositView() const { return deposit_; }
    InstallmentPageView& installmentView() const { return installment_; }
    TimeValuePageView& timeValueView() const { return timeValue_; }

  private:
    DepositPageView& deposit_;
    InstallmentPageView& installment_;
    TimeValuePageView& timeValue_;
};

}  // namespace numiko
