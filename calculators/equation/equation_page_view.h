// The widgets of the equation page: the degree list, the formula line, the coefficient edits
// and the result. Typing in an edit and choosing a degree go to EquationPage; refresh()
// shows what it holds.
#pragma once

#include <array>

#include "calculators/equation/equation_page.h"
#include "views/keypad_container_dialog.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace numiko {

class FieldBinding;

class EquationPageView : public KeypadPageView {
  public:
    explicit EquationPageView(EquationPage& page);

    void refresh() override;

    QComboBox* degree() const { return degree_; }
    QPlainTextEdit* formula() const { return formula_; }
    QLineEdit* field(Coefficient field) const { return fields_[static_cast<std::size_t>(field)]; }
    QPlainTextEdit* result() const { return result_; }

  private:
    QWidget* makeFieldRows();

    EquationPage& page_;
    QComboBox* degree_ = nullptr;
    QPlainTextEdit* formula_ = nullptr;
    std::array<QLineEdit*, kCoefficientCount> fields_{};
    std::array<FieldBinding*, kCoefficientCount> bindings_{};
    QPlainTextEdit* result_ = nullptr;
};

}  // namespace numiko
