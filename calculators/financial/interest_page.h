// The deposit and installment pages: both solve one of period, amount (deposit or monthly
// payment) and amount at maturity from the other two, a yearly rate and an optional tax on
// interest, and report principal, interest and yield. Only the growth formulas differ.
#pragma once

#include <span>
#include <string_view>

#include "calculators/financial/financial_page.h"

namespace numiko {

enum class Unknown : int { None = -1, Period = 0, Maturity = 1, Amount = 2 };

class InterestPage : public FinancialPage {
  public:
    // The controls of one page; the other fields are the same on both.
    struct Layout {
        int rate, tax, applyTax, period, periodCheck, amount, amountCheck, maturity, maturityCheck,
            principalTotal, interestTotal, yield;
    };
    // The texts that name the page's amount.
    struct Texts {
        std::string_view selectUnknown;
        std::string_view amountMissing;
    };

    // A check box chose the unknown: its edit is emptied and disabled, the others enabled,
    // and no field takes the keypad until one has the focus again.
    void selectUnknown(Unknown unknown);
    Unknown unknown() const { return unknown_; }
    void setTaxApplied(bool applied);
    bool taxApplied() const { return taxApplied_; }
    void setMethod(int index);
    int method() const { return method_; }
    void setPeriodInYears(bool years);
    bool periodInYears() const { return periodInYears_; }

    const Layout& layout() const { return layout_; }
    virtual std::span<const std::string_view> methodNames() const = 0;

  protected:
    InterestPage(const Layout& layout, const Texts& texts);

    // What a calculation knows: the period n in months, the amount A (deposit or payment)
    // and the maturity M, with the rate r and the share a = 1 - tax that interest keeps.
    struct Terms {
        BigNumber rate;
        BigNumber kept;
        BigNumber period;
        BigNumber amount;
        BigNumber maturity;
    };

    virtual BigNumber solvePeriod(const Terms& terms) const = 0;
    virtual BigNumber solveMaturity(const Terms& terms) const = 0;
    virtual BigNumber solveAmount(const Terms& terms) const = 0;
    // The money paid in over the terms: the deposit, or every payment.
    virtual BigNumber principal(const Terms& terms) const = 0;

    void calculate() override;
    void restoreChoices(const SettingsStore& store, std::string_view group) override;
    void keepChoices(SettingsStore& store, std::string_view group) const override;
    // The terms of the last calculation, for the schedule.
    const Terms& solved() const { return solved_; }

  private:
    Terms readTerms() const;
    int editOf(Unknown unknown) const;
    int answerField() const override { return editOf(unknown_); }

    Layout layout_;
    Texts texts_;
    Unknown unknown_ = Unknown::None;
    bool taxApplied_ = false;
    int method_ = 0;
    bool periodInYears_ = false;
    Terms solved_;
};

}  // namespace numiko
