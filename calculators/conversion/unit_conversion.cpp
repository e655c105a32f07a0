#include "calculators/conversion/unit_conversion.h"

#include "calculators/conversion/unit_table.h"

namespace numiko {

BigNumber convertUnits(const BigNumber& value, std::string_view kind, std::string_view fromUnit,
                       std::string_view toUnit) {
    const UnitRow* from = nullptr;
    const UnitRow* to = nullptr;
    for (const UnitRow& row : unitTable()) {
        if (row.kind != kind) continue;
        if (row.unit == fromUnit) from = &row;
        if (row.unit == toUnit) to = &row;
    }
    if (from == nullptr || to == nullptr || value.isZero()) return BigNumber();
    const double ratio = to->factor / from->factor;
    return value * BigNumber::fromDouble(ratio);
}

}  // namespace numiko
