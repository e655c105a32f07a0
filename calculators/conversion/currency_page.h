// The "환율" page: an amount converted between two currencies at a rate that follows the won
// prices of both, in double precision, numbers shown with six fraction digits.
//
// Keys act on the field that last had the focus (the amount, the rate or one of the two won
// prices); until one had it, keys do nothing. A price typed in changes the rate at once; the
// converted amount is only computed by "=".
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calculators/conversion/conversion_keys.h"
#include "shell/keypad_page.h"

namespace numiko {

class CurrencyPage final : public KeypadPage {
  public:
    CurrencyPage();

    // "C" empties the current field and, unlike a typed key, recomputes nothing.
    void ClearField() override;
    // converted := amount x rate: the rate typed in, or else the exact ratio of the two won
    // prices (the rate field shows it with six digits only).
    void Calculate() override;

    // A field took the focus: keys act on it from now on. The converted amount never does.
    using KeypadPage::focusField;
    void focusField(CurrencyControl field) { focusField(static_cast<int>(field)); }
    // Another currency: rate and both prices come from the table again.
    void selectFirst(int index);
    void selectSecond(int index);

    const std::vector<std::string>& currencies() const { return currencies_; }
    int firstIndex() const { return first_; }
    int secondIndex() const { return second_; }
    std::optional<CurrencyControl> currentField() const;
    // The text of an edit or a label of the page; empty for any other control.
    const std::string& text(CurrencyControl control) const;
    std::string lastResult() const override { return text(CurrencyControl::Converted); }

  protected:
    // The four edits that take the focus.
    TextField* findField(int id) override;
    void fieldChanged(int id) override;

  private:
    bool isCurrency(int index) const {
        return index >= 0 && index < static_cast<int>(currencies_.size());
    }
    void setRateFromTable();
    void updateRateFromPrices();
    // first price / second price as shown; 0 when either is 0, rather than dividing by it.
    double pricesRatio() const;
    void writeLabels();

    std::vector<std::string> currencies_;
    int first_ = 0;
    int second_ = 0;
    std::map<CurrencyControl, TextField> fields_;
    bool rateTyped_ = false;  // the rate field holds what the user typed, not the prices' ratio
    std::map<CurrencyControl, std::string> texts_;  // the other edit and the labels
};

}  // namespace numiko
