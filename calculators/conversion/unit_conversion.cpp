#include "calculators/conversion/unit_conversion.h"

#include "calculators/conversion/unit_table.h"

namespace numiko {

namespace {

// Fraction digits of a conversion whose quotient never ends (1 자 in metres): as many as a
// double's text ever gave.
constexpr int kRepeatingFractionDigits = 20;

struct Quotient {
    BigNumber numerator;
    BigNumber denominator;
};

Quotient quotientOf(std::string_view factor) {
    const std::size_t slash = factor.find('/');
    if (slash == std::string_view::npos) return {BigNumber::parse(factor), BigNumber::fromInt(1)};
    return {BigNumber::parse(factor.substr(0, slash)), BigNumber::parse(factor.substr(slash + 1))};
}

const UnitRow* findUnit(std::string_view kind, std::string_view unit) {
    for (const UnitRow& row : unitTable())
        if (row.kind == kind && row.unit == unit) return &row;
    return nullptr;
}

// The quotient as it is, when the division ends; otherwise cut after 20 fraction digits.
BigNumber endingOrCut(const BigNumber& dividend, const BigNumber& divisor) {
    const BigNumber quotient = dividend / divisor;
    if (BigNumber::equal(quotient * divisor, dividend)) return quotient;
    return BigNumber::parse(BigNumber::format(quotient, 10, kRepeatingFractionDigits));
}

}  // namespace

BigNumber convertUnits(const BigNumber& value, std::string_view kind, std::string_view fromUnit,
                       std::string_view toUnit) {
    const UnitRow* from = findUnit(kind, fromUnit);
    const UnitRow* to = findUnit(kind, toUnit);
    if (from == nullptr || to == nullptr || value.isZero()) return BigNumber();
    // value x factor(to) / factor(from), with one division at the end.
    const Quotient f = quotientOf(from->factor);
    const Quotient t = quotientOf(to->factor);
    return endingOrCut(value * t.numerator * f.denominator, t.denominator * f.numerator);
}

}  // namespace numiko
