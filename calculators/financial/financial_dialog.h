// The financial screen: the keypad container with the deposit, installment and time value
// pages. Keys typed on the keyboard into a page's field go through the same keypad keys.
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

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void typeInto(FinancialPageView& view);

    DepositPageView& deposit_;
    InstallmentPageView& installment_;
    TimeValuePageView& timeValue_;
};

}  // namespace numiko
