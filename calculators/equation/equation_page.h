// The page of the equation solver: a degree from one to four, the coefficients A to E, the
// formula line they fill in, and the roots.
//
// Keys of the container and typed text go into the current field, the coefficient edit that
// last had the focus. The view shows formula(), the fields with their enabled states and
// result(), and shows in a box the message a page operation leaves.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "calculators/equation/polynomial_plot.h"
#include "shell/keypad_page.h"

namespace numiko {

enum class Coefficient : int { A, B, C, D, E };
inline constexpr int kCoefficientCount = 5;

class EquationPage : public KeypadPage {
  public:
    static constexpr int kDegreeCount = 4;  // indices 0 to 3: first to fourth degree
    static constexpr std::size_t kMaxFieldLength = 2048;

    EquationPage();

    void Calculate() override;

    // A degree chosen in the list: every field is emptied, and C, D and E are enabled as far
    // as the degree uses them. An index outside the list changes nothing.
    void selectDegree(int index);
    // A coefficient's field id is its index. A disabled field never becomes current.
    using KeypadPage::editField;
    using KeypadPage::focusField;
    void focusField(Coefficient field) { focusField(static_cast<int>(field)); }
    // The text of a field as typed on the keyboard, caret at its end. Only digits, "." and "-"
    // are kept, and at most kMaxFieldLength of them.
    void editField(Coefficient field, std::string_view text) {
        editField(static_cast<int>(field), text, static_cast<int>(text.size()));
    }

    int degreeIndex() const { return degree_; }
    const std::string& field(Coefficient field) const { return fields_[index(field)].text(); }
    bool isEnabled(Coefficient field) const;
    std::optional<Coefficient> currentField() const;
    // "Ax² + Bx + C = 0" with each letter replaced by its field's text once there is one.
    std::string formula() const;
    const std::string& result() const { return result_; }
    // The chart of the last equation solved; nothing before one is, or after a refusal.
    const std::optional<equation::Plot>& plot() const { return plot_; }
    std::string lastResult() const override;

  protected:
    TextField* findField(int id) override;
    bool takesKeys(int id) const override;

  private:
    static std::size_t index(Coefficient field) { return static_cast<std::size_t>(field); }
    int usedFields() const { return degree_ + 2; }
    // The message for the first empty field the degree uses; empty when all are filled.
    std::string_view missingFieldMessage() const;
    // The roots' text; nothing when they cannot be computed (see solveThirdDegree and
    // solveFourthDegree).
    std::optional<std::string> solve(std::span<const BigNumber> k) const;
    std::vector<BigNumber> coefficients() const;

    int degree_ = 0;
    std::array<TextField, kCoefficientCount> fields_;
    std::string result_;
    std::optional<equation::Plot> plot_;
};

}  // namespace numiko
