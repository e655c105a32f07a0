#include "calculators/scientific/scientific_codes.h"

namespace numiko {

const ScientificKeyCode* findScientificCode(char32_t code, bool radian) {
    const ScientificKeyCode* first = nullptr;
    for (const ScientificKeyCode& row : kScientificKeyCodes) {
        if (row.code != code) continue;
        if (row.radian == radian) return &row;
        if (first == nullptr && !row.radian) first = &row;
    }
    return first;
}

std::u32string_view scientificLabel(char32_t code) {
    const ScientificKeyCode* row = findScientificCode(code);
    return row != nullptr ? row->label : std::u32string_view();
}

bool isRadixDigit(char32_t c, int radix) {
    int value = -1;
    if (c >= U'0' && c <= U'9') value = static_cast<int>(c - U'0');
    if (c >= U'A' && c <= U'F') value = static_cast<int>(c - U'A') + 10;
    if (c >= U'a' && c <= U'f') value = static_cast<int>(c - U'a') + 10;
    return value >= 0 && value < radix;
}

}  // namespace numiko
