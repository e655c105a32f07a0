// A double as its "%.20f" text reads: the whole number of units of 10^-20 it rounds to, half
// to even. Shared by the exact conversion to decimals and by the enclosures of those decimals.
#pragma once

#include <cstdint>

namespace numiko::detail {

// m x 2^e in units of 10^-20, for m below 2^53 and e below -20: m x 5^20 / 2^(-e - 20),
// which is below 2^100, rounded half to even. Zero when it lies below half a unit.
inline unsigned __int128 twentiethsOf(std::uint64_t m, int e) {
    using u128 = unsigned __int128;
    constexpr std::uint64_t kFivePower20 = 95367431640625;  // 5^20
    const u128 scaled = static_cast<u128>(m) * kFivePower20;
    const int shift = -e - 20;
    if (shift > 100) return 0;
    u128 whole = scaled >> shift;
    const u128 rest = scaled & ((u128{1} << shift) - 1);
    const u128 half = u128{1} << (shift - 1);
    if (rest > half || (rest == half && (whole & 1) != 0)) ++whole;
    return whole;
}

}  // namespace numiko::detail
