// The widgets of the "환율" page: amount and result with their currencies, the applied rate
// and the won price of each currency. An edit that takes the focus is the one keys act on.
#pragma once

#include <map>

#include "calculators/conversion/currency_page.h"
#include "views/keypad_container_dialog.h"

class QComboBox;
class QLabel;
class QLineEdit;

namespace numiko {

class FieldBinding;

class CurrencyPageView : public KeypadPageView {
  public:
    explicit CurrencyPageView(CurrencyPage& page);

    void refresh() override;

    CurrencyPage& page() const { return page_; }
    QComboBox* list(CurrencyControl id) const;
    QLineEdit* field(CurrencyControl id) const;
    QLabel* label(CurrencyControl id) const;

  private:
    QLineEdit* addField(CurrencyControl id);
    QLabel* addLabel(CurrencyControl id);
    void choose(void (CurrencyPage::*select)(int), int index);

    CurrencyPage& page_;
    QComboBox* first_ = nullptr;
    QComboBox* second_ = nullptr;
    std::map<CurrencyControl, QLineEdit*> fields_;
    std::map<CurrencyControl, FieldBinding*> bindings_;  // the inputs among them
    std::map<CurrencyControl, QLabel*> labels_;
};

}  // namespace numiko
