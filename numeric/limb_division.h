// Division of a two-limb number by one normalized limb through a precomputed reciprocal
// (Moller and Granlund, "Improved division by invariant integers"). It replaces the 128-bit
// hardware or library division in every inner loop that divides by the same limb.
#pragma once

#include <bit>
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

// A divisor of one limb, any value but zero, prepared once for many divisions.
class ShortDivisor {
  public:
    explicit constexpr ShortDivisor(u64 d)
        : shift_(std::countl_zero(d)), normalized_(d << shift_) {}

    // Divides the n low limbs in place and returns the remainder. Dividing the value shifted
    // left by `shift` by the divisor shifted alike gives the same quotient, and the shifted
    // divisor has its top bit set as the reciprocal division needs.
    u64 divideInPlace(u64* limbs, int n) const {
        if (n == 0) return 0;
        const int s = shift_;
        u64 rem = s ? limbs[n - 1] >> (64 - s) : 0;
        for (int i = n - 1; i >= 0; --i) {
            const u64 lo = (limbs[i] << s) | (s && i > 0 ? limbs[i - 1] >> (64 - s) : 0);
            limbs[i] = normalized_.divide(rem, lo, rem);
        }
        return rem >> s;
    }

  private:
    int shift_;
    LimbDivisor normalized_;
};

}  // namespace numiko::detail
