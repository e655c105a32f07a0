// The fixed-width integer under every number of Numiko: 1024 bits, wrapping arithmetic.
//
// Read as two's complement the bits give a signed value (bit 1023 is the sign), but
// comparison, right shift, division and decimal text treat them as unsigned. Callers that
// need signs (BigNumber) keep magnitudes non-negative and carry the sign apart.
#pragma once

#include <array>
#include <bit>
#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace numiko {

class BigNumber;
namespace detail {
class ShortDivisor;
}

class BigInteger {
  public:
    static constexpr int kBits = 1024;
    static constexpr int kWords = 32;  // 32-bit words, word 0 least significant
    static constexpr int kLimbs = 16;  // storage: 64-bit limbs, limb 0 least significant

    using Limbs = std::array<std::uint64_t, kLimbs>;

    constexpr BigInteger() = default;  // zero
    constexpr explicit BigInteger(std::uint64_t low) : limbs_{low}, used_(low != 0 ? 1 : 0) {}

    static const BigInteger zero;
    static const BigInteger one;
    static const BigInteger two;

    static BigInteger fromU32(std::uint32_t v);
    static BigInteger fromU64(std::uint64_t v);
    // Integer part of the absolute value, read back from the "%.20lf" / "%.20Lf" text.
    static BigInteger fromDouble(double v);
    static BigInteger fromLongDouble(long double v);
    // The double nearest to the unsigned value, half to even; an infinity from 2^1024 - 2^970.
    static double toDouble(const BigInteger& a);
    // Integer part of the absolute value of x (wrapping modulo 2^1024 like its text would).
    static BigInteger fromBigNumber(const BigNumber& x);
    // Reads the integer part of a text in radix 2..16 backwards from its last character (or
    // from the character before the last "."), stopping at the first non-digit.
    static BigInteger fromRadixText(std::string_view text, int radix);
    // All 1024 bits set.
    static BigInteger allOnes();
    // The value with these limbs (limb 0 least significant).
    static BigInteger fromLimbs(const Limbs& limbs);

    // 32-bit word view of the value (word 0 least significant).
    std::uint32_t word(int i) const {
        return static_cast<std::uint32_t>(limbs_[i / 2] >> (32 * (i % 2)));
    }
    void setWord(int i, std::uint32_t v);
    // Becomes high x 2^64 + low in place, touching only the limbs the value used.
    void assignTwoLimbs(std::uint64_t low, std::uint64_t high);
    // Read-only: every change goes through the operations, which keep the count of used
    // limbs up to date.
    const Limbs& limbs() const { return limbs_; }

    bool isZero() const { return used_ == 0; }
    bool isNegative() const { return (limbs_[kLimbs - 1] >> 63) != 0; }  // sign bit set
    // Number of significant bits (0 for zero) and of significant 64-bit limbs.
    int bitLength() const {
        const int n = usedLimbs();
        return n == 0 ? 0 : 64 * (n - 1) + std::bit_width(limbs_[n - 1]);
    }
    int usedLimbs() const { return used_; }

    // Two-operand operations returning a new value.
    static BigInteger add(const BigInteger& a, const BigInteger& b);
    static BigInteger subtract(const BigInteger& a, const BigInteger& b);
    static BigInteger multiply(const BigInteger& a, const BigInteger& b);
    // Unsigned quotient; stores the unsigned remainder when asked. Throws DivisionByZero.
    static BigInteger divide(const BigInteger& a, const BigInteger& b,
                             BigInteger* remainder = nullptr);
    static BigInteger negate(const BigInteger& a);
    static BigInteger shiftLeft(const BigInteger& a, int n);
    static BigInteger shiftRight(const BigInteger& a, int n);  // logical
    static BigInteger isqrt(const BigInteger& a);              // floor of the square root
    static std::string toDecimalText(const BigInteger& a);     // unsigned, "0" for zero

    // Fast paths used by the decimal layer: multiply by / divide by a single limb.
    static BigInteger multiplySmall(const BigInteger& a, std::uint64_t m);
    // this x m + add in place, modulo 2^1024: a digit reader's step.
    void multiplyAddInPlace(std::uint64_t m, std::uint64_t add);
    // Divides in place, returns the remainder. Throws DivisionByZero for d == 0.
    std::uint64_t divideSmallInPlace(std::uint64_t d);
    std::uint64_t divideSmallInPlace(const detail::ShortDivisor& d);

    // In-place forms.
    BigInteger& operator+=(const BigInteger& b);
    BigInteger& operator-=(const BigInteger& b);
    BigInteger& operator*=(const BigInteger& b) { return *this = multiply(*this, b); }
    BigInteger& operator/=(const BigInteger& b) { return *this = divide(*this, b); }
    BigInteger& operator%=(const BigInteger& b);
    BigInteger& operator&=(const BigInteger& b);
    BigInteger& operator|=(const BigInteger& b);
    BigInteger& operator^=(const BigInteger& b);
    BigInteger& operator<<=(int n) { return *this = shiftLeft(*this, n); }
    BigInteger& operator>>=(int n) { return *this = shiftRight(*this, n); }
    BigInteger& operator++();
    BigInteger& operator--();
    BigInteger operator++(int);
    BigInteger operator--(int);
    BigInteger operator~() const;

    // Unsigned comparison of the whole 1024 bits.
    friend bool operator==(const BigInteger& a, const BigInteger& b);
    friend std::strong_ordering operator<=>(const BigInteger& a, const BigInteger& b);

  private:
    // Recounts the used limbs, knowing that every limb from `upper` on is zero.
    void trimFrom(int upper) {
        while (upper > 0 && limbs_[upper - 1] == 0)
            --upper;
        used_ = static_cast<std::uint8_t>(upper);
    }

    Limbs limbs_{};
    // Number of significant limbs: the limbs from here up are zero. Kept by every operation,
    // so that bit lengths, comparisons and the loops over the digits cost nothing to bound.
    std::uint8_t used_ = 0;
};

BigInteger operator+(BigInteger a, const BigInteger& b);
BigInteger operator-(BigInteger a, const BigInteger& b);
inline BigInteger operator*(const BigInteger& a, const BigInteger& b) {
    return BigInteger::multiply(a, b);
}
inline BigInteger operator/(const BigInteger& a, const BigInteger& b) {
    return BigInteger::divide(a, b);
}
BigInteger operator%(const BigInteger& a, const BigInteger& b);
BigInteger operator&(BigInteger a, const BigInteger& b);
BigInteger operator|(BigInteger a, const BigInteger& b);
BigInteger operator^(BigInteger a, const BigInteger& b);
inline BigInteger operator<<(const BigInteger& a, int n) {
    return BigInteger::shiftLeft(a, n);
}
inline BigInteger operator>>(const BigInteger& a, int n) {
    return BigInteger::shiftRight(a, n);
}

}  // namespace numiko
