// "적립식": the same amount paid in every month, under simple interest, yearly or monthly
// compounding. The period is found by the single-precision search of period_search.h.
#pragma once

#include "calculators/financial/financial_keys.h"
#include "calculators/financial/interest_page.h"

namespace numiko {

class InstallmentPage : public InterestPage {
  public:
    InstallmentPage();
    std::span<const std::string_view> methodNames() const override;

  protected:
    BigNumber solvePeriod(const Terms& terms) const override;
    BigNumber solveMaturity(const Terms& terms) const override;
    BigNumber solveAmount(const Terms& terms) const override;
    BigNumber principal(const Terms& terms) const override { return terms.amount * terms.period; }
    ScheduleTable buildSchedule() const override;

  private:
    // What this many monthly payments of 1 grow to: the factor F.
    BigNumber factor(const Terms& terms, const BigNumber& payments) const;
};

}  // namespace numiko
