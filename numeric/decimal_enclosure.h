// Where an exact decimal result lies, known without computing it: a double-double centre and a
// radius that the BigNumber the same operations give (with their truncations, and with a
// double read as its 20 fraction digits) never leaves. When every value within the radius
// makes the same double, that double is what BigNumber::toDouble of the exact result gives,
// at the cost of a few floating-point operations instead of 1024-bit ones; when they do not,
// the caller computes the exact decimal.
//
// An enclosure is kept only for magnitudes between 2^-500 and 2^500 (or an exact zero), where
// double-double arithmetic neither overflows nor loses its low part; the operations give
// nothing outside that range, nor for a divisor that might be zero.
#pragma once

#include <cstdint>
#include <optional>

#include "numeric/big_number.h"

namespace numiko {

class DecimalEnclosure {
  public:
    DecimalEnclosure() = default;  // an exact zero
    // The number itself, exactly: a whole number or any double taken as it is.
    static std::optional<DecimalEnclosure> exact(double v);
    static std::optional<DecimalEnclosure> exactWhole(__int128 v);
    // What BigNumber::fromDouble makes of v: the double rounded to 20 fraction digits.
    static std::optional<DecimalEnclosure> ofDouble(double v);
    // A decimal of at most 31 digits and a power of ten of at most 22, as the decimals that
    // scripts write are: its digits over or times that power. Nothing for longer ones.
    static std::optional<DecimalEnclosure> ofDecimal(const BigNumber& x);

    // Enclosures of BigNumber::add, subtract, multiply and divide of the enclosed values.
    static std::optional<DecimalEnclosure> add(const DecimalEnclosure& a,
                                               const DecimalEnclosure& b);
    static std::optional<DecimalEnclosure> subtract(const DecimalEnclosure& a,
                                                    const DecimalEnclosure& b);
    static std::optional<DecimalEnclosure> multiply(const DecimalEnclosure& a,
                                                    const DecimalEnclosure& b);
    static std::optional<DecimalEnclosure> divide(const DecimalEnclosure& a,
                                                  const DecimalEnclosure& b);
    DecimalEnclosure negated() const { return DecimalEnclosure(-hi_, -lo_, radius_); }
    // The order of the enclosed values as BigNumber::compare gives it (-1, 0 or +1), when the
    // enclosures tell it: apart, or both the same number exactly.
    static std::optional<int> order(const DecimalEnclosure& a, const DecimalEnclosure& b);

    // BigNumber::toDouble of the enclosed value, when every value enclosed gives the same.
    std::optional<double> nearestDouble() const;

  private:
    DecimalEnclosure(double hi, double lo, double radius) : hi_(hi), lo_(lo), radius_(radius) {}
    static std::optional<DecimalEnclosure> checked(double hi, double lo, double radius);
    double magnitude() const;

    double hi_ = 0.0;  // hi_ + lo_ is the centre, |lo_| at most half a unit of hi_'s last place
    double lo_ = 0.0;
    double radius_ = 0.0;
};

}  // namespace numiko
