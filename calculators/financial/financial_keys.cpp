/*
 * Looks up typed text among the financial keypad's keys and returns its control only when that key
 * inserts text.
 */
#include "calculators/financial/financial_keys.h"

namespace numiko {

std::optional<FinancialControl> financialKeyForTypedText(std::string_view text) {
    const KeyDef* key = keypadKeyFor(kFinancialKeys, {TypedKeyKind::Character, text});
    if (key == nullptr || key->action != KeyAction::Insert) return std::nullopt;
    return static_cast<FinancialControl>(key->id);
}

}  // namespace numiko
