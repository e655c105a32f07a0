// The widgets of the loan page: principal, rate, term and grace period with their units, the
// repayment method, and the five results.
#pragma once

#include "calculators/financial/financial_page_view.h"
#include "calculators/financial/loan_page.h"

class QComboBox;

namespace numiko {

class LoanPageView : public FinancialPageView {
  public:
    explicit LoanPageView(LoanPage& page);

    QComboBox* methodCombo() const { return method_; }
    QComboBox* termUnitCombo() const { return termUnit_; }
    QComboBox* graceUnitCombo() const { return graceUnit_; }

  protected:
    void refreshChoices() override;

  private:
    LoanPage& page_;
    QComboBox* method_ = nullptr;
    QComboBox* termUnit_ = nullptr;
    QComboBox* graceUnit_ = nullptr;
};

}  // namespace numiko
