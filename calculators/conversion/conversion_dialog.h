// The unit conversion screen: the "측정단위" and "환율" pages over the keypad.
#pragma once

#include "calculators/conversion/currency_page_view.h"
#include "calculators/conversion/unit_page_view.h"
#include "views/keypad_container_dialog.h"

namespace numiko {

class ConversionDialog : public KeypadContainerDialog {
  public:
    // Opens with the units and prices the settings kept, and keeps the units there when it
    // goes (a typed price is kept at once); without settings, with a fresh set in memory of
    // its own.
    explicit ConversionDialog(QWidget* parent = nullptr, Settings* kept = nullptr);
    ~ConversionDialog() override;

    UnitPageView& unitView() const { return *unitView_; }
    CurrencyPageView& currencyView() const { return *currencyView_; }
    QPushButton* key(ConversionControl id) const {
        return KeypadContainerDialog::key(static_cast<int>(id));
    }

  private:
    ScreenSettings kept_;
    UnitPageView* unitView_ = nullptr;
    CurrencyPageView* currencyView_ = nullptr;
};

}  // namespace numiko
