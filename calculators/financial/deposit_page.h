// "예치식": a lump sum deposited once, under simple interest or compounded yearly, half-yearly,
// quarterly or monthly.
#pragma once

#include "calculators/financial/financial_keys.h"
#include "calculators/financial/interest_page.h"

namespace numiko {

class DepositPage : public InterestPage {
  public:
    DepositPage();
    std::span<const std::string_view> methodNames() const override;

  protected:
    BigNumber solvePeriod(const Terms& terms) const override;
    BigNumber solveMaturity(const Terms& terms) const override;
    BigNumber solveAmount(const Terms& terms) const override;
    BigNumber principal(const Terms& terms) const override { return terms.amount; }
    ScheduleTable buildSchedule() const override;

  private:
    int compoundingsPerYear() const;  // 0 under simple interest
    BigNumber monthsPerCompounding() const;
    BigNumber periodFactor(const Terms& terms) const;  // g = 1 + (r / k) x a
    // What one won grows to in this many months.
    BigNumber growth(const Terms& terms, const BigNumber& months) const;
};

}  // namespace numiko
