// The "측정단위" page: a value typed on the keypad, converted between two units of a kind.
//
// The view shows kinds(), units() and the two fields, and reports the user's choices in the
// three lists; a message left by Calculate (no value) is shown in a box.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "calculators/conversion/conversion_keys.h"
#include "shell/keypad_page.h"
#include "shell/settings.h"

namespace numiko {

class UnitPage final : public KeypadPage {
  public:
    UnitPage();

    // Keys go to the value field, grouped with "," every three integer digits while typing;
    // it is the page's one field, current from the start.
    // Converts the value and shows it grouped in the result field.
    void Calculate() override;

    // Another kind: both unit lists are filled with its units, the ones last chosen for the
    // kind chosen in them (at first the first unit in each). The result on screen stays until
    // the next conversion.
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

    // Kept between runs: the kind shown and the units last chosen for each kind. A kind or a
    // unit the table does not hold is ignored.
    void restore(const Settings& kept);
    void keep(const Settings& kept) const;

  protected:
    TextField* findField(int id) override;

  private:
    bool isUnit(int index) const { return index >= 0 && index < static_cast<int>(units_.size()); }
    void rememberUnits();

    std::vector<std::string> kinds_;
    std::vector<std::string> units_;
    int kind_ = 0;
    int from_ = 0;
    int to_ = 0;
    TextField value_;
    std::string result_;
    // By kind: the names of the units last chosen, from and to.
    std::map<std::string, std::pair<std::string, std::string>> chosen_;
};

}  // namespace numiko
