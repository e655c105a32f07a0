// The widgets of the time value page: the kind, its explanation and four fields.
#pragma once

#include "calculators/financial/financial_page_view.h"
#include "calculators/financial/time_value_page.h"

class QComboBox;
class QLabel;

namespace numiko {

class TimeValuePageView : public FinancialPageView {
  public:
    explicit TimeValuePageView(TimeValuePage& page);

    QComboBox* kindCombo() const { return kind_; }
    QLabel* explanation() const { return explanation_; }

  protected:
    void refreshChoices() override;

  private:
    TimeValuePage& page_;
    QComboBox* kind_ = nullptr;
    QLabel* explanation_ = nullptr;
};

}  // namespace numiko
