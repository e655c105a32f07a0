#include "numeric/big_number.h"

#include <algorithm>
#include <limits>

#include "numeric/division_by_zero.h"
#include "numeric/lost_digits.h"
#include "numeric/out_of_range.h"
#include "numeric/power_of_ten.h"

namespace numiko {

using detail::kLargestCachedPower;
using detail::kMaxDigits;
using detail::scaleDown;
using detail::scaleUp;

namespace {
thread_local std::uint64_t lostDigits = 0;
}  // namespace

void detail::noteLostDigits() {
    ++lostDigits;
}

std::uint64_t detail::lostDigitsCount() {
    return lostDigits;
}

int BigNumber::maxDigits() {
    return detail::kMaxDigits;
}
int BigNumber::halfDigits() {
    return detail::kHalfDigits;
}

// ---- internal steps -----------------------------------------------------------------------

int BigNumber::digitCount(const BigInteger& v) {
    const int bits = v.bitLength();
    if (bits == 0) return 0;
    // The bit length leaves at most two candidates; only when 10^least has the same bit
    // length as v do the limbs need comparing, from the top one down.
    const detail::DigitRange range = detail::kDigitRanges[bits];
    if (range.least == range.most) return range.least;
    const int powerBits = detail::kPowerOfTenBits[range.least];
    if (bits != powerBits) return bits > powerBits ? range.most : range.least;
    const auto& power = detail::cachedPowerOfTen(range.least).limbs();
    for (int i = (bits - 1) / 64; i >= 0; --i) {
        if (v.limbs()[i] != power[i]) return v.limbs()[i] < power[i] ? range.least : range.most;
    }
    return range.most;  // v is 10^least itself
}

BigInteger BigNumber::powerOfTen(int n) {
    return scaleUp(BigInteger::one, n);
}

namespace {

// Residue modulo 5: 2^64 = 1 (mod 5), so the limbs (with their carries) add up to it.
unsigned residueModFive(const BigInteger& v) {
    std::uint64_t sum = 0;
    unsigned carries = 0;
    for (int i = 0; i < v.usedLimbs(); ++i) {  // the limbs above are zero
        const std::uint64_t limb = v.limbs()[i];
        sum += limb;
        carries += sum < limb;
    }
    return static_cast<unsigned>((sum % 5 + carries % 5) % 5);
}

// Removes the trailing decimal zeros of a non-zero magnitude and returns how many there were.
int stripTrailingZeros(BigInteger& magnitude) {
    // Most magnitudes end in a non-zero digit: odd, or not a multiple of 5.
    if ((magnitude.limbs()[0] & 1) != 0 || residueModFive(magnitude) != 0) return 0;
    constexpr int kChunk = detail::kSmallPowers - 1;  // 19 zeros at a time
    int stripped = 0;
    for (;;) {
        BigInteger quotient = magnitude;
        std::uint64_t rest = quotient.divideSmallInPlace(detail::kSmallPowerDivisors[kChunk]);
        if (rest == 0) {
            magnitude = quotient;
            stripped += kChunk;
            continue;
        }
        int zeros = 0;
        while (rest % 10 == 0) {
            rest /= 10;
            ++zeros;
        }
        if (zeros > 0) {
            // m / 10^zeros from the division already made: quotient x 10^(19 - zeros) + rest.
            magnitude =
                BigInteger::multiplySmall(quotient, detail::kSmallPowerValues[kChunk - zeros]);
            magnitude += BigInteger(rest);
        }
        return stripped + zeros;
    }
}

}  // namespace

void detail::placeExponent(BigNumber& x, long long exponent) {
    constexpr long long kLargest = std::numeric_limits<std::int16_t>::max();
    constexpr long long kSmallest = std::numeric_limits<std::int16_t>::min();
    if (exponent < kSmallest && !x.magnitude.isZero()) {
        // Too small for the exponent: the digits below 10^-32768 go, as the arithmetic
        // truncates everywhere else.
        const long long drop = kSmallest - exponent;
        noteLostDigits();
        x.magnitude = drop > kLargestCachedPower ? BigInteger::zero
                                                 : scaleDown(x.magnitude, static_cast<int>(drop));
        exponent = kSmallest;
    }
    if (x.magnitude.isZero()) {
        x.exponent = 0;
        x.sign = 1;  // a zero has no sign
        return;
    }
    if (exponent > kLargest) throw NumberOutOfRange();
    x.exponent = static_cast<std::int16_t>(exponent);
}

void BigNumber::normalize(BigNumber& x) {
    if (x.magnitude.isZero()) {
        x.exponent = 0;
        x.sign = 1;
        return;
    }
    const int zeros = stripTrailingZeros(x.magnitude);
    if (zeros != 0) detail::placeExponent(x, static_cast<long long>(x.exponent) + zeros);
}

void BigNumber::limitDigits(BigNumber& x) {
    normalize(x);
    const int keep = detail::kHalfDigits - 1;
    if (detail::mostDigits(x.magnitude) <= keep) return;
    const int digits = digitCount(x.magnitude);
    if (digits > keep) {
        detail::noteLostDigits();  // the magnitude ends in a non-zero digit: the cut drops it
        const int cut = digits - keep;
        x.magnitude = scaleDown(x.magnitude, cut);
        detail::placeExponent(x, static_cast<long long>(x.exponent) + cut);
    }
}

int detail::widenMagnitude(BigInteger& magnitude) {
    const int target = kMaxDigits - 1;
    const int digits = BigNumber::digitCount(magnitude);
    if (digits == 0 || digits >= target) return 0;
    magnitude = scaleUp(magnitude, target - digits);
    return target - digits;
}

void BigNumber::widen(BigNumber& x) {
    // Near the bottom of the exponent range the value keeps the digits that still fit.
    const int grow = detail::widenMagnitude(x.magnitude);
    detail::placeExponent(x, static_cast<long long>(x.exponent) - grow);
}

// ---- conversions --------------------------------------------------------------------------

BigNumber BigNumber::fromInt(int v) {
    // The same value the "%d" text reads as.
    BigNumber r;
    const auto absolute = static_cast<std::uint32_t>(v < 0 ? -static_cast<long long>(v) : v);
    r.magnitude = BigInteger::fromU32(absolute);
    r.sign = v < 0 ? -1 : 1;
    normalize(r);
    return r;
}

BigNumber BigNumber::fromBigInteger(const BigInteger& v) {
    // Read through the decimal reader, which keeps 128 significant digits.
    constexpr int kReadDigits = 128;
    BigNumber r;
    const int digits = detail::mostDigits(v) <= kReadDigits ? 0 : digitCount(v);
    if (digits <= kReadDigits) {
        r.magnitude = v;
    } else {
        r.magnitude = scaleDown(v, digits - kReadDigits);
        r.exponent = static_cast<std::int16_t>(digits - kReadDigits);
        if (scaleUp(r.magnitude, digits - kReadDigits) != v) detail::noteLostDigits();
    }
    limitDigits(r);
    return r;
}

BigNumber BigNumber::parse(std::string_view text) {
    return parseRadix(text, 10);
}

std::string BigNumber::toText(const BigNumber& x) {
    return format(x, 10, -1);
}

BigInteger detail::exactIntegerPart(const BigNumber& x) {
    if (x.exponent <= 0) return scaleDown(x.magnitude, -x.exponent);
    if (x.magnitude.isZero()) return BigInteger::zero;
    // Past 10^308 x 10 no 1024-bit value is left; below it the product wrapped exactly when
    // dividing it back does not give the magnitude (10^e < 2^1024 cannot hide a wrap).
    if (BigNumber::digitCount(x.magnitude) + x.exponent > kMaxDigits + 1) {
        throw NumberOutOfRange();
    }
    const BigInteger whole = scaleUp(x.magnitude, x.exponent);
    if (scaleDown(whole, x.exponent) != x.magnitude) throw NumberOutOfRange();
    return whole;
}

BigInteger BigInteger::fromBigNumber(const BigNumber& x) {
    // The integer part of |x| as its printed text reads back (153 significant digits); one
    // at or above 2^1024 does not fit and is refused rather than wrapped.
    BigNumber cut = x;
    BigNumber::limitDigits(cut);
    return detail::exactIntegerPart(cut);
}

BigInteger BigNumber::wholeRemainder(const BigNumber& x, const BigInteger& divisor) {
    if (divisor.isZero()) throw DivisionByZero();
    BigNumber cut = x;
    limitDigits(cut);
    BigInteger remainder;
    if (cut.exponent <= 0 || digitCount(cut.magnitude) + cut.exponent <= kMaxDigits) {
        BigInteger::divide(detail::exactIntegerPart(cut), divisor, &remainder);
        return remainder;
    }
    // m x 10^e mod d, a few powers of ten at a time: each step's product stays below
    // d x 10^step, which must fit 1024 bits.
    int step = 0;
    while (step + 1 < detail::kSmallPowers &&
           divisor.bitLength() + detail::kPowerOfTenBits[step + 1] <= BigInteger::kBits) {
        ++step;
    }
    if (step == 0) throw NumberOutOfRange();
    BigInteger::divide(cut.magnitude, divisor, &remainder);
    for (int left = cut.exponent; left > 0; left -= step) {
        const int n = std::min(left, step);
        BigInteger::divide(BigInteger::multiplySmall(remainder, detail::kSmallPowerValues[n]),
                           divisor, &remainder);
    }
    return remainder;
}

// ---- increment and decrement --------------------------------------------------------------

BigNumber& BigNumber::operator++() {
    return *this = add(*this, fromInt(1));
}
BigNumber& BigNumber::operator--() {
    return *this = subtract(*this, fromInt(1));
}

BigNumber BigNumber::operator++(int) {
    BigNumber old = *this;
    ++*this;
    return old;
}

BigNumber BigNumber::operator--(int) {
    BigNumber old = *this;
    --*this;
    return old;
}

}  // namespace numiko
