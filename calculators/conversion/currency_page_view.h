// The widgets of the "환율" page: amount and result with their currencies, the result read
// out in Korean under it (with its two copies), the applied rate and the won price of each
// currency with the day it was typed, and "기본값으로", which asks before it gives every
// currency its built-in price again. An edit that takes the focus is the one keys act on;
// each money edit shows its amount in Korean in its tooltip and copies it from its menu.
#pragma once

#include <map>

#include "calculators/conversion/currency_page.h"
#include "views/keypad_container_dialog.h"

class QComboBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;

namespace numiko {

class FieldBinding;
class KoreanAmountRow;

class CurrencyPageView : public KeypadPageView {
  public:
    explicit CurrencyPageView(CurrencyPage& page);

    void refresh() override;

    CurrencyPage& page() const { return page_; }
    QComboBox* list(CurrencyControl id) const;
    QLineEdit* field(CurrencyControl id) const;
    QLabel* label(CurrencyControl id) const;
    QPushButton* builtInPricesButton() const { return builtInPrices_; }
    KoreanAmountRow* koreanRow() const { return korean_; }

  private:
    QLineEdit* addField(CurrencyControl id);
    QLabel* addLabel(CurrencyControl id);
    // "원" and the day the price was typed.
    QHBoxLayout* priceUnit(CurrencyControl dateId);
    void choose(void (CurrencyPage::*select)(int), int index);
    void askRestorePrices();

    CurrencyPage& page_;
    QComboBox* first_ = nullptr;
    QComboBox* second_ = nullptr;
    QPushButton* builtInPrices_ = nullptr;
    KoreanAmountRow* korean_ = nullptr;
    std::map<CurrencyControl, QLineEdit*> fields_;
    std::map<CurrencyControl, FieldBinding*> bindings_;  // the inputs among them
    std::map<CurrencyControl, QLabel*> labels_;
};

}  // namespace numiko
