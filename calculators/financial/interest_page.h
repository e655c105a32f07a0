// The deposit and installment pages: both solve one of period, amount (deposit or monthly
// payment) and amount at maturity from the other two, a yearly rate and an optional tax on
// interest, and report principal, interest before tax, the tax, interest after tax and yield.
// Only the growth formulas differ.
#pragma once

#include <span>
#include <string_view>

#include "calculators/financial/financial_keys.h"
#include "calculators/financial/financial_page.h"

namespace numiko {

enum class Unknown : int { None = -1, Period = 0, Maturity = 1, Amount = 2 };

class InterestPage : public FinancialPage {
  public:
    // The controls of one page; the other fields are the same on both.
    struct Layout {
        int rate, tax, applyTax, period, periodCheck, amount, amountCheck, maturity, maturityCheck,
            principalTotal, interestTotal, yield, interestBeforeTax, taxAmount, taxPreset,
            periodWords;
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
    // Fills the tax rate with one of financial_texts::kTaxPresets and applies it.
    void applyTaxPreset(int index);
    // The preset the tax rate holds while it is applied; -1 for none.
    int taxPreset() const;
    // A solved period in years and months ("5년 9개월"); empty when the period was not solved.
    const std::string& periodWords() const { return periodWords_; }
    void setMethod(int index);
    int method() const { return method_; }
    void setPeriodInYears(bool years);
    bool periodInYears() const { return periodInYears_; }

    // The layout of a page whose controls are named alike (DepositControl,
    // InstallmentControl); only its amount's edit and check box differ.
    template <typename Id>
    static constexpr Layout layoutOf(Id amount, Id amountCheck) {
        return {.rate = controlId(Id::RateEdit),
                .tax = controlId(Id::TaxEdit),
                .applyTax = controlId(Id::ApplyTaxCheck),
                .period = controlId(Id::PeriodEdit),
                .periodCheck = controlId(Id::PeriodCheck),
                .amount = controlId(amount),
                .amountCheck = controlId(amountCheck),
                .maturity = controlId(Id::MaturityEdit),
                .maturityCheck = controlId(Id::MaturityCheck),
                .principalTotal = controlId(Id::PrincipalTotal),
                .interestTotal = controlId(Id::InterestTotal),
                .yield = controlId(Id::Yield),
                .interestBeforeTax = controlId(Id::InterestBeforeTax),
                .taxAmount = controlId(Id::TaxAmount),
                .taxPreset = controlId(Id::TaxPreset),
                .periodWords = controlId(Id::PeriodWords)};
    }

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
    std::string periodWords_;
};

}  // namespace numiko
