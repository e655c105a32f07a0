// The unit conversion screen: the "측정단위" and "환율" pages over the keypad. The hardware
// keyboard presses the same keys: digits and "." type, Enter is "=", Backspace "<-" and
// Escape "C", whichever control has the focus.
#pragma once

#include "calculators/conversion/currency_page_view.h"
#include "calculators/conversion/unit_page_view.h"
#include "views/keypad_container_dialog.h"

class QKeyEvent;

namespace numiko {

class ConversionDialog : public KeypadContainerDialog {
  public:
    explicit ConversionDialog(QWidget* parent = nullptr);

    UnitPageView& unitView() const { return *unitView_; }
    CurrencyPageView& currencyView() const { return *currencyView_; }
    QPushButton* key(ConversionControl id) const {
        return KeypadContainerDialog::key(static_cast<int>(id));
    }

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // Presses the keypad key the typed key stands for; false when there is none.
    bool pressTypedKey(const QKeyEvent& event);

    UnitPageView* unitView_ = nullptr;
    CurrencyPageView* currencyView_ = nullptr;
};

}  // namespace numiko
