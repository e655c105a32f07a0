// "가치평가": the future or present value of an amount, or of a level series of amounts paid
// at the end of every year, at a yearly rate.
#pragma once

#include <string_view>

#include "calculators/financial/financial_keys.h"
#include "calculators/financial/financial_page.h"

namespace numiko {

class TimeValuePage : public FinancialPage {
  public:
    enum Kind : int { FutureValue = 0, PresentValue = 1, AnnuityFuture = 2, AnnuityPresent = 3 };
    static constexpr int kMaxAnnuityYears = 1000;

    TimeValuePage();

    void setKind(int kind);
    int kind() const { return kind_; }
    std::string_view explanation() const;

  protected:
    void calculate() override;
    void restoreChoices(const SettingsStore& store, std::string_view group) override;
    void keepChoices(SettingsStore& store, std::string_view group) const override;
    int answerField() const override;
    ScheduleTable buildSchedule() const override;

  private:
    // The value after this many years of the terms last calculated.
    BigNumber valueAfter(const BigNumber& years) const;
    // Years of an annuity: the whole years of the entry, 0 below one.
    int wholeYears(const BigNumber& years) const;
    BalanceChart emptyChart() const;
    // What the chart stacks for the value after this many years.
    std::vector<BigNumber> chartParts(const BigNumber& year, const BigNumber& value) const;

    int kind_ = FutureValue;
    BigNumber amount_;
    BigNumber years_;
    BigNumber growth_;  // 1 + i
};

}  // namespace numiko
