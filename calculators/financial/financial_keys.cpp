#include "calculators/financial/financial_keys.h"

namespace numiko {

std::optional<FinancialControl> financialKeyForTypedText(std::string_view text) {
    if (text.size() != 1) return std::nullopt;  // "00" is a key, never one typed character
    for (const KeyDef& key : kFinancialKeys) {
        if (key.action == KeyAction::Insert && key.text == text)
            return static_cast<FinancialControl>(key.id);
    }
    return std::nullopt;
}

}  // namespace numiko
