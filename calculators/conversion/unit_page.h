// The "측정단위" page: a value typed on the keypad, converted between two units of a kind.
//
// The view shows kinds(), units() and the two fields, and reports the user's choices in the
// three lists; a message left by Calculate (no value) is shown in a box.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "calculators/conversion/conversion_keys.h"
#include "shell/keypad_page.h"

namespace numiko {

class UnitPage final : public KeypadPage {
  public:
    UnitPage();

    // Keys go to the value field, grouped with "," every three integer digits while typing;
    // it is the page's one field, current from the start.
    // Converts the value and shows it grouped in the result field.
    void Calculate() override;

    // Another kind: both unit lists are filled with its units, the first one chosen in each.
    // The result on screen stays until the next conversion.
    void selectKind(int index);
    // Choosing a unit converts at once.
    void selectFromUnit(int index);
    void selectToUnit(int index);

    const std::vector<std::string>& kinds() const { return kinds_; }
    int kindIndex() const { return kind_; }
    const std::vector<std::string>& units() const { return units_; }  // both lists alike
    int fromIndex() const { return from_; }
    int toIndex() const { return to_; }
    const std::string& value() const { return value_.text(); }
    const std::string& result() const { return result_; }
    std::string lastResult() const override { return removeGrouping(result_); }

  protected:
    TextField* findField(int id) override;

  private:
    bool isUnit(int index) const { return index >= 0 && index < static_cast<int>(units_.size()); }

    std::vector<std::string> kinds_;
    std::vector<std::string> units_;
    int kind_ = 0;
    int from_ = 0;
    int to_ = 0;
    TextField value_;
    std::string result_;
};

}  // namespace numiko
