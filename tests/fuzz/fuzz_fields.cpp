// Every calculator field on any text a user can type or paste: the general calculator's
// pasted expression, the conversion values, the equation coefficients and the financial
// amounts, each driven through its screen's logic in every mode. A screen must answer with
// a value or its message, and never crash or hang.
//
// The input's lines are the texts of the fields in turn (the first line goes to the first
// field, and so on, starting over when there are fewer lines than fields); the whole input is
// what is pasted into the general calculator. Lists and modes are chosen from a hash of the
// input, so that every unit, currency, kind and unknown is reached without running each
// input through all of them (a schedule of many rows is slow under the sanitizers).
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "calculators/basic/general_calculator.h"
#include "calculators/conversion/currency_page.h"
#include "calculators/conversion/unit_page.h"
#include "calculators/equation/equation_page.h"
#include "calculators/financial/deposit_page.h"
#include "calculators/financial/financial_keys.h"
#include "calculators/financial/installment_page.h"
#include "calculators/financial/loan_page.h"
#include "calculators/financial/time_value_page.h"
#include "shell/script_evaluation.h"

namespace {

using namespace numiko;

class FieldTexts {
  public:
    explicit FieldTexts(std::string_view input) : hash_(input.size()) {
        std::size_t start = 0;
        for (;;) {
            const std::size_t end = input.find('\n', start);
            lines_.emplace_back(input.substr(start, end - start));
            if (end == std::string_view::npos) break;
            start = end + 1;
        }
        for (unsigned char c : input)
            hash_ = hash_ * 31 + c;
    }
    // The text of the next field.
    const std::string& next() { return lines_[next_++ % lines_.size()]; }
    // An index below count, from the hash and the choice's number.
    int choose(int count, int which) const {
        return count <= 0 ? 0 : static_cast<int>((hash_ >> (which * 5)) % count);
    }

  private:
    std::vector<std::string> lines_;
    std::size_t next_ = 0;
    std::size_t hash_;
};

void general(std::string_view input) {
    GeneralCalculator calculator(evaluateWithInterpreter);
    calculator.typeText(input);
    calculator.press(GeneralControl::Evaluate);
    (void)calculator.displayLines();
}

void units(FieldTexts& texts) {
    UnitPage page;
    for (int kind = 0; kind < static_cast<int>(page.kinds().size()); ++kind) {
        page.selectKind(kind);
        const int count = static_cast<int>(page.units().size());
        page.selectFromUnit(texts.choose(count, kind));
        page.selectToUnit(texts.choose(count, kind + 1));
        page.ClearField();
        page.InsertKeyText(texts.next());
        page.Calculate();
        (void)page.takeMessage();
    }
}

void currencies(FieldTexts& texts) {
    CurrencyPage page;
    const int count = static_cast<int>(page.currencies().size());
    page.selectFirst(texts.choose(count, 0));
    page.selectSecond(texts.choose(count, 1));
    for (CurrencyControl field : {CurrencyControl::Amount, CurrencyControl::Rate,
                                  CurrencyControl::FirstPrice, CurrencyControl::SecondPrice}) {
        page.focusField(field);
        page.ClearField();
        page.InsertKeyText(texts.next());
        page.Calculate();
        (void)page.takeMessage();
    }
}

void equations(FieldTexts& texts) {
    EquationPage page;
    for (int degree = 0; degree < EquationPage::kDegreeCount; ++degree) {
        page.selectDegree(degree);
        for (int i = 0; i < kCoefficientCount; ++i)
            page.editField(static_cast<Coefficient>(i), texts.next());
        // The keypad reaches the current field too: its text after what was typed.
        page.focusField(Coefficient::A);
        page.InsertKeyText(texts.next());
        page.Calculate();
        (void)page.takeMessage();
        (void)page.formula();
    }
}

void fill(FinancialPage& page, std::initializer_list<int> ids, FieldTexts& texts) {
    for (int id : ids) {
        page.focusField(id);
        page.ClearField();
        page.InsertKeyText(texts.next());
    }
}

void calculateWithSchedule(FinancialPage& page, const FieldTexts& texts) {
    page.Calculate();
    if (texts.choose(4, 5) == 0) (void)page.schedule();
    (void)page.takeMessage();
}

void timeValues(FieldTexts& texts) {
    using Id = TimeValueControl;
    TimeValuePage page;
    page.setKind(texts.choose(4, 3));
    fill(page, {int(Id::AmountEdit), int(Id::YearsEdit), int(Id::RateEdit)}, texts);
    calculateWithSchedule(page, texts);
}

void interest(InterestPage& page, FieldTexts& texts) {
    const InterestPage::Layout& ids = page.layout();
    page.selectUnknown(static_cast<Unknown>(texts.choose(3, 4)));
    page.setTaxApplied(texts.choose(2, 0) == 1);
    page.setPeriodInYears(texts.choose(2, 1) == 1);
    page.setMethod(texts.choose(static_cast<int>(page.methodNames().size()), 2));
    fill(page, {ids.rate, ids.tax, ids.period, ids.amount, ids.maturity}, texts);
    calculateWithSchedule(page, texts);
}

void loans(FieldTexts& texts) {
    using Id = LoanControl;
    LoanPage page;
    page.setMethod(texts.choose(3, 5));
    page.setTermInYears(texts.choose(2, 6) == 1);
    page.setGraceInYears(texts.choose(2, 7) == 1);
    fill(page, {int(Id::PrincipalEdit), int(Id::RateEdit), int(Id::TermEdit), int(Id::GraceEdit)},
         texts);
    calculateWithSchedule(page, texts);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    general(input);
    FieldTexts texts(input);
    units(texts);
    currencies(texts);
    equations(texts);
    timeValues(texts);
    DepositPage deposit;
    interest(deposit, texts);
    InstallmentPage installment;
    interest(installment, texts);
    loans(texts);
    return 0;
}
