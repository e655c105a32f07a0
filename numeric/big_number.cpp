#include "numeric/big_number.h"

#include <cstdio>
#include <limits>

#include "numeric/power_of_ten.h"

namespace numiko {

using detail::scaleDown;
using detail::scaleUp;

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
    for (std::uint64_t limb : v.limbs()) {
        sum += limb;
        carries += sum < limb;
    }
    return static_cast<unsigned>((sum % 5 + carries % 5) % 5);
}

std::int16_t wrapExponent(long long e) {
    return static_cast<std::int16_t>(e);
}

}  // namespace

void BigNumber::normalize(BigNumber& x) {
    if (x.magnitude.isZero()) {
        x.exponent = 0;
        return;
    }
    // Most magnitudes end in a non-zero digit: odd, or not a multiple of 5.
    if ((x.magnitude.limbs()[0] & 1) != 0 || residueModFive(x.magnitude) != 0) return;
    constexpr int kChunk = detail::kSmallPowers - 1;  // 19 zeros at a time
    for (;;) {
        BigInteger quotient = x.magnitude;
        std::uint64_t rest = quotient.divideSmallInPlace(detail::kSmallPowerDivisors[kChunk]);
        if (rest == 0) {
            x.magnitude = quotient;
            x.exponent = wrapExponent(x.exponent + static_cast<long long>(kChunk));
            continue;
        }
        int zeros = 0;
        while (rest % 10 == 0) {
            rest /= 10;
            ++zeros;
        }
        if (zeros > 0) {
            // x / 10^zeros from the division already made: quotient x 10^(19 - zeros) + rest.
            x.magnitude =
                BigInteger::multiplySmall(quotient, detail::kSmallPowerValues[kChunk - zeros]);
            x.magnitude += BigInteger(rest);
            x.exponent = wrapExponent(x.exponent + static_cast<long long>(zeros));
        }
        return;
    }
}

void BigNumber::limitDigits(BigNumber& x) {
    normalize(x);
    const int keep = detail::kHalfDigits - 1;
    if (detail::mostDigits(x.magnitude) <= keep) return;
    const int digits = digitCount(x.magnitude);
    if (digits > keep) {
        const int cut = digits - keep;
        x.magnitude = scaleDown(x.magnitude, cut);
        x.exponent = wrapExponent(x.exponent + static_cast<long long>(cut));
    }
}

void BigNumber::widen(BigNumber& x) {
    const int target = detail::kMaxDigits - 1;
    const int digits = digitCount(x.magnitude);
    if (digits < target) {
        const int grow = target - digits;
        x.magnitude = scaleUp(x.magnitude, grow);
        x.exponent = wrapExponent(x.exponent - static_cast<long long>(grow));
    }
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

BigNumber BigNumber::fromDouble(double v) {
    char text[std::numeric_limits<double>::max_exponent10 + 64];
    std::snprintf(text, sizeof text, "%.20lf", v);
    return parse(text);
}

BigNumber BigNumber::fromLongDouble(long double v) {
    // Up to 4933 integer digits, a sign, a point and 20 fraction digits.
    std::string text(std::numeric_limits<long double>::max_exponent10 + 64, '\0');
    const int length = std::snprintf(text.data(), text.size(), "%.20Lf", v);
    text.resize(static_cast<std::size_t>(length));
    return parse(text);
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

BigInteger BigInteger::fromBigNumber(const BigNumber& x) {
    // The integer part of |x| as its printed text reads back: the printed value keeps 153
    // significant digits, and a long run of zeros wraps like any other radix text.
    BigNumber cut = x;
    BigNumber::limitDigits(cut);
    if (cut.exponent >= 0) return scaleUp(cut.magnitude, cut.exponent);
    return scaleDown(cut.magnitude, -cut.exponent);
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
