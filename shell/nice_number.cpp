#include "shell/nice_number.h"

#include <cmath>
#include <initializer_list>

namespace numiko {

namespace {

// step x 10^exponent as the double nearest to it, the one its decimal text reads as: a
// negative power is a division by a whole power of ten, which is exact up to 10^22.
double scaled(double step, int exponent) {
    return exponent < 0 ? step / std::pow(10.0, -exponent) : step * std::pow(10.0, exponent);
}

}  // namespace

double niceCeiling(double x) {
    if (!std::isnormal(x) || x < 0) return 0;
    // From the decade below x's own: a rounded logarithm may be one off either way, and three
    // decades from there always hold the answer.
    const int first = static_cast<int>(std::floor(std::log10(x))) - 1;
    for (int exponent = first; exponent <= first + 2; ++exponent) {
        for (double step : {1.0, 2.0, 5.0}) {
            const double nice = scaled(step, exponent);
            if (!std::isfinite(nice)) return 0;
            if (nice >= x) return nice;
        }
    }
    return 0;
}

}  // namespace numiko
