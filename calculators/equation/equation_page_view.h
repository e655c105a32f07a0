// The widgets of the equation page: the degree list, the formula line, the coefficient edits,
// and under them the result or, while "그래프" is down, the chart of the equation. Typing in an
// edit and choosing a degree go to EquationPage; refresh() shows what it holds.
#pragma once

#include <array>

#include "calculators/equation/equation_page.h"
#include "views/keypad_container_dialog.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QLayout;
class QPushButton;
class QStackedWidget;
class QToolButton;

namespace numiko {

class EquationChartView;
class FieldBinding;

class EquationPageView : public KeypadPageView {
  public:
    explicit EquationPageView(EquationPage& page);

    void refresh() override;

    QComboBox* degree() const { return degree_; }
    QPlainTextEdit* formula() const { return formula_; }
    QLineEdit* field(Coefficient field) const { return fields_[static_cast<std::size_t>(field)]; }
    QPlainTextEdit* result() const { return result_; }
    EquationChartView* chart() const { return chart_; }
    QToolButton* chartButton() const { return chartButton_; }  // 그래프: chart or roots
    QPushButton* saveChartButton() const { return saveChart_; }

  private:
    QLayout* makeDegreeRow();
    QWidget* makeFieldRows();

    EquationPage& page_;
    QComboBox* degree_ = nullptr;
    QPlainTextEdit* formula_ = nullptr;
    std::array<QLineEdit*, kCoefficientCount> fields_{};
    std::array<FieldBinding*, kCoefficientCount> bindings_{};
    QPlainTextEdit* result_ = nullptr;
    EquationChartView* chart_ = nullptr;
    QStackedWidget* results_ = nullptr;
    QToolButton* chartButton_ = nullptr;
    QPushButton* saveChart_ = nullptr;
};

}  // namespace numiko
