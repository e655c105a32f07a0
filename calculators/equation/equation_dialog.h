// The equation solver screen: the keypad container with its one page, "1-4차방정식".
#pragma once

#include "calculators/equation/equation_page_view.h"
#include "views/keypad_container_dialog.h"

namespace numiko {

class EquationDialog : public KeypadContainerDialog {
  public:
    explicit EquationDialog(QWidget* parent = nullptr);

    EquationPageView& page() const { return page_; }

  private:
    EquationPageView& page_;
};

}  // namespace numiko
