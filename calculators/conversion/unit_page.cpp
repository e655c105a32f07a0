#include "calculators/conversion/unit_page.h"

#include <utility>

#include "calculators/conversion/conversion_texts.h"
#include "calculators/conversion/keypad_field.h"
#include "calculators/conversion/unit_conversion.h"
#include "calculators/conversion/unit_table.h"
#include "shell/result_text.h"

namespace numiko {

UnitPage::UnitPage()
    : kinds_(unitKinds()), value_({.maxLength = kMaxFieldLength, .grouped = true}) {
    selectKind(0);
    focusField(static_cast<int>(UnitControl::Value));
}

TextField* UnitPage::findField(int id) {
    return id == static_cast<int>(UnitControl::Value) ? &value_ : nullptr;
}

void UnitPage::Calculate() {
    if (value_.empty()) {
        showMessage(conversion_texts::kValueMissing);
        return;
    }
    const BigNumber value = BigNumber::parse(removeGrouping(value_.text()));
    const BigNumber converted = convertUnits(value, kinds_[kind_], units_[from_], units_[to_]);
    // Every digit of the product, but without the trailing "." of a whole number: 0 reads as
    // "0" and 1 km as "1,000".
    result_ = regroupDigits(calculatorResultText(converted, 10, -1));
}

void UnitPage::selectKind(int index) {
    if (index < 0 || index >= static_cast<int>(kinds_.size())) return;
    kind_ = index;
    units_ = unitsOf(kinds_[kind_]);
    from_ = 0;
    to_ = 0;
}

void UnitPage::selectFromUnit(int index) {
    if (!isUnit(index)) return;
    from_ = index;
    Calculate();
}

void UnitPage::selectToUnit(int index) {
    if (!isUnit(index)) return;
    to_ = index;
    Calculate();
}

}  // namespace numiko
