// The unit conversion screen: the "측정단위" and "환율" pages over the keypad.
#pragma once

#include "calculators/conversion/currency_page_view.h"
#include "calculators/conversion/unit_page_view.h"
#include "views/keypad_container_dialog.h"

namespace numiko {

class ConversionDialog : public KeypadContainerDialog {
  public:
    explicit ConversionDialog(QWidget* parent = nullptr);

    UnitPageView& unitView() const { return *unitView_; }
    CurrencyPageView& currencyView() const { return *currencyView_; }
    QPushButton* key(ConversionControl id) const {
        return KeypadContainerDialog::key(static_cast<int>(id));
    }

  private:
    UnitPageView* unitView_ = nullptr;
    CurrencyPageView* currencyView_ = nullptr;
};

}  // namespace numiko
