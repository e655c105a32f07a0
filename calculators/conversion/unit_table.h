// The fixed table of units: 96 rows of kind, unit name and factor, kinds standing together.
//
// Within a kind, a unit's factor is how many of that unit make one common reference quantity
// of the kind, so converting from unit a to unit b multiplies by factor(b) / factor(a).
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace numiko {

struct UnitRow {
    std::string_view kind;
    std::string_view unit;
    std::string_view factor;  // a decimal, or a quotient of two: "3927.27/0.0254"
};

std::span<const UnitRow> unitTable();

// Each kind once, in table order.
std::vector<std::string> unitKinds();
// The units of one kind in table order; empty for a kind the table does not know.
std::vector<std::string> unitsOf(std::string_view kind);

}  // namespace numiko
