// Division of a two-limb number by one normalized limb through a precomputed reciprocal
// (Moller and Granlund, "Improved division by invariant integers"). It replaces the 128-bit
// hardware or library division in every inner loop that divides by the same limb.
#pragma once

#include <cstdint>

namespace numiko::detail {

using u64 = std::uint64_t;
using u128 = unsigned __int128;

class LimbDivisor {
  public:
    // d must have its top bit set.
    explicit constexpr LimbDivisor(u64 d)
        : d_(d), v_(static_cast<u64>((((u128)~d) << 64 | ~u64{0}) / d)) {}

    u64 divisor() const { return d_; }

    // (hi, lo) / d with hi < d; returns the quotient and stores the remainder.
    u64 divide(u64 hi, u64 lo, u64& remainder) const {
        u128 q = (u128)v_ * hi + (((u128)(hi + 1)) << 64 | lo);
        u64 q1 = static_cast<u64>(q >> 64);
        u64 q0 = static_cast<u64>(q);
        u64 r = lo - q1 * d_;
        if (r > q0) {
            --q1;
            r += d_;
        }
        if (r >= d_) {
            ++q1;
            r -= d_;
        }
        remainder = r;
        return q1;
    }

  private:
    u64 d_;
    u64 v_;
};

}  // namespace numiko::detail
