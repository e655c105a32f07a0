// The "환율" page: an amount converted between two currencies at a rate that follows the won
// prices of both, in double precision, numbers shown with six fraction digits.
//
// Keys act on the field that last had the focus (the amount, the rate or one of the two won
// prices); until one had it, keys do nothing. A price typed in changes the rate at once; the
// converted amount is only computed by "=".
//
// Each currency has its won price: the built-in one, or the last one the user typed for it
// (a positive number), with the day it was typed. A typed price is the currency's price from
// then on, kept in the settings' data the moment it changes and restored when the page
// opens; "기본값으로" gives every currency its built-in price again.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calculators/conversion/conversion_keys.h"
#include "shell/keypad_page.h"
#include "shell/korean_amount.h"
#include "shell/settings.h"

namespace numiko {

class CurrencyPage final : public KeypadPage {
  public:
    // The date a price is typed on, as isDateText reads it.
    using Today = std::function<std::string()>;
    struct Price {
        double won = 0;
        std::string edited;  // the day it was typed; empty for the built-in price
    };

    // Without settings the prices typed last only as long as the page.
    explicit CurrencyPage(Settings* kept = nullptr, Today today = todayText);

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

    // "기본값으로": every currency's built-in price, in the fields and the settings.
    void restoreBuiltInPrices();
    const Price& price(int index) const { return prices_[static_cast<std::size_t>(index)]; }

    const std::vector<std::string>& currencies() const { return currencies_; }
    int firstIndex() const { return first_; }
    int secondIndex() const { return second_; }
    std::optional<CurrencyControl> currentField() const;
    // The text of an edit or a label of the page (the dates beside the prices too); empty for
    // any other control.
    const std::string& text(CurrencyControl control) const;
    std::string lastResult() const override { return text(CurrencyControl::Converted); }

    // ====== Amounts in Korean ======
    // The unit a field's amount is in: the first currency's for the amount, the one it was
    // converted to for the converted amount, 원 for the two prices; empty for the rate, which
    // is no amount of money.
    std::string_view unitOf(CurrencyControl field) const;
    // A money field's amount in 한글 금액 and in 만/억/조 units of its unit; nothing for the
    // rate, an empty field, or one that holds no amount.
    std::optional<KoreanAmount> koreanAmountOf(CurrencyControl field) const;
    // The converted amount on one line, "금 일만삼백오십사원정 (1만 354원)", with a note where
    // digits below one unit were cut, or why it cannot be read; empty before "=".
    std::string koreanLine() const;

  protected:
    // The four edits that take the focus.
    TextField* findField(int id) override;
    void fieldChanged(int id) override;

  private:
    bool isCurrency(int index) const {
        return index >= 0 && index < static_cast<int>(currencies_.size());
    }
    void setRateFromPrices();
    void updateRateFromPrices();
    // A price typed into the field of the currency at index.
    void priceTyped(int index, CurrencyControl field);
    std::string priceKey(int index) const;
    void restorePrices();
    // Writes the prices of these currencies to the settings at once.
    void keepPrices(const std::vector<int>& indexes);
    // first price / second price as shown; 0 when either is 0, rather than dividing by it.
    double pricesRatio() const;
    void writeLabels();

    Settings* kept_;
    Today today_;
    std::vector<std::string> currencies_;
    std::vector<Price> prices_;
    int first_ = 0;
    int second_ = 0;
    int converted_ = 0;  // the currency the converted amount is in: the second at the last "="
    std::map<CurrencyControl, TextField> fields_;
    bool rateTyped_ = false;  // the rate field holds what the user typed, not the prices' ratio
    std::map<CurrencyControl, std::string> texts_;  // the other edit and the labels
};

}  // namespace numiko
