// "대출": the repayment of a loan from its principal, yearly rate, term and grace period under
// one of three methods (loan_schedule.h): the monthly payment, the first and last payment, the
// total interest and the total paid, and the month-by-month schedule under "상세".
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "calculators/financial/financial_keys.h"
#include "calculators/financial/financial_page.h"
#include "calculators/financial/loan_schedule.h"

namespace numiko {

class LoanPage : public FinancialPage {
  public:
    static constexpr int kMaxMonths = 1200;

    LoanPage();

    std::span<const std::string_view> methodNames() const;
    // 만기일시 pays the principal at the end whatever the grace period: its edit is disabled.
    void setMethod(int index);
    LoanMethod method() const { return method_; }
    void setTermInYears(bool years);
    bool termInYears() const { return termInYears_; }
    void setGraceInYears(bool years);
    bool graceInYears() const { return graceInYears_; }

  protected:
    void calculate() override;
    void restoreChoices(const SettingsStore& store, std::string_view group) override;
    void keepChoices(SettingsStore& store, std::string_view group) const override;
    int answerField() const override;
    ScheduleTable buildSchedule() const override;

  private:
    LoanTerms readTerms() const;
    BigNumber readPrincipal() const;
    // The field in whole months: refused with `notWhole` when it makes a fraction of one.
    BigNumber monthsIn(LoanControl field, bool years, std::string_view notWhole) const;

    LoanMethod method_ = LoanMethod::EqualPayment;
    bool termInYears_ = false;
    bool graceInYears_ = false;
    // The last calculation.
    std::vector<LoanRow> rows_;
    BigNumber principal_;
};

}  // namespace numiko
