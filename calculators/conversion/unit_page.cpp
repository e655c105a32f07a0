/*
 * Keeps the unit page's state: the kinds, the units of the kind shown, the from and to positions,
 * the value typed and the last result. selectKind rebuilds the unit list and puts back the pair
 * last chosen for that kind. Choosing either unit records the pair by name and converts at once.
 * Calculate parses the value without its grouping commas, converts it in exact decimal arithmetic
 * and regroups the result. restore reads the remembered pairs and the kind from the preferences,
 * and keep writes them back.
 */
#include "calculators/conversion/unit_page.h"

#include <optional>
#include <utility>

#include "calculators/conversion/conversion_texts.h"
#include "calculators/conversion/keypad_field.h"
#include "calculators/conversion/unit_conversion.h"
#include "calculators/conversion/unit_table.h"
#include "shell/result_text.h"

namespace numiko {

namespace {

// The position of the name in the list; none when the list has no such name.
std::optional<int> indexOf(const std::vector<std::string>& names, const std::string& name) {
    // The first match wins, so a name listed twice always gives its first position.
    for (std::size_t index = 0; index < names.size(); ++index)
        if (names[index] == name) return static_cast<int>(index);
    return std::nullopt;
}

}  // namespace

UnitPage::UnitPage()
    : kinds_(unitKinds()), value_({.maxLength = kMaxFieldLength, .grouped = true}) {
    // Fills units_ and sets from_ and to_ before any of them can be indexed.
    selectKind(0);
    focusField(static_cast<int>(UnitControl::Value));
}

TextField* UnitPage::findField(int id) {
    return id == static_cast<int>(UnitControl::Value) ? &value_ : nullptr;
}

void UnitPage::Calculate() {
    // An empty value leaves a message for the view to show and keeps the previous result.
    if (value_.empty()) {
        showMessage(conversion_texts::kValueMissing);
        return;
    }
    // The field is grouped while typing ("1,000"), so the commas go before parsing.
    const BigNumber value = BigNumber::parse(removeGrouping(value_.text()));
    const BigNumber converted = convertUnits(value, kinds_[kind_], units_[from_], units_[to_]);
    // Every digit of the product, but without the trailing "." of a whole number: 0 reads as
    // "0" and 1 km as "1,000".
    result_ = regroupDigits(calculatorResultText(converted, 10, -1));
}

// An index out of range leaves the kind and its units as they were.
void UnitPage::selectKind(int index) {
    if (index < 0 || index >= static_cast<int>(kinds_.size())) return;
    kind_ = index;
    units_ = unitsOf(kinds_[kind_]);
    from_ = 0;
    to_ = 0;
    const auto chosen = chosen_.find(kinds_[kind_]);
    // A kind never chosen before keeps the first unit in both lists.
    if (chosen == chosen_.end()) return;
    // A remembered name no longer in the list falls back to the first unit.
    from_ = indexOf(units_, chosen->second.first).value_or(0);
    to_ = indexOf(units_, chosen->second.second).value_or(0);
}

void UnitPage::selectFromUnit(int index) {
    if (!isUnit(index)) return;
    from_ = index;
    rememberUnits();
    // Converts at once; with no value typed, this leaves the missing-value message instead.
    Calculate();
}

void UnitPage::selectToUnit(int index) {
    if (!isUnit(index)) return;
    to_ = index;
    rememberUnits();
    Calculate();
}

void UnitPage::rememberUnits() {
    // Names rather than positions are stored, so restore can check each one against the kind's
    // units.
    chosen_[kinds_[kind_]] = {units_[from_], units_[to_]};
}

// ====== Kept between runs ======

namespace {

constexpr std::string_view kKindKey = "units/kind";
// One item a kind: "길이\t킬로미터(km)\t미터(m)".
constexpr std::string_view kChosenKey = "units/chosen";

}  // namespace

void UnitPage::restore(const Settings& kept) {
    const SettingsStore& preferences = kept.preferences();
    // Each item must split into exactly kind, from and to, e.g. "길이\t킬로미터(km)\t미터(m)", and both
    // units must be found in unitsOf of that kind; any other item is skipped.
    if (const auto items = readList(preferences, kChosenKey, kinds_.size())) {
        for (const std::string& item : *items) {
            const std::vector<std::string> fields = splitFields(item);
            if (fields.size() != 3) continue;
            const std::vector<std::string> units = unitsOf(fields[0]);
            if (indexOf(units, fields[1]) && indexOf(units, fields[2]))
                chosen_[fields[0]] = {fields[1], fields[2]};
        }
    }
    if (const std::optional<std::string> kind = preferences.read(kKindKey))
        kind_ = indexOf(kinds_, *kind).value_or(kind_);
    // Runs after chosen_ is filled, so the restored kind shows its remembered pair.
    selectKind(kind_);
}

void UnitPage::keep(const Settings& kept) const {
    std::vector<std::string> items;
    // Writes every kind with a remembered pair, not only the one shown.
    for (const auto& [kind, units] : chosen_)
        items.push_back(joinFields({kind, units.first, units.second}));
    writeList(kept.preferences(), kChosenKey, items);
    kept.preferences().write(kKindKey, kinds_[kind_]);
}

}  // namespace numiko
