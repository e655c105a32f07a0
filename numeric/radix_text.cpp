// Reading and writing BigNumber text in radix 2, 8, 10 and 16.
#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstdlib>

#include "numeric/big_number.h"
#include "numeric/lost_digits.h"
#include "numeric/out_of_range.h"
#include "numeric/power_of_ten.h"
#include "numeric/radix_digits.h"

namespace numiko {

namespace {

constexpr int kReadDigits = 128;  // significant decimal digits a text keeps; later ones read as 0

int checkedRadix(int radix) {
    return (radix == 2 || radix == 8 || radix == 16) ? radix : 10;
}

int bitsPerDigit(int radix) {
    return radix == 2 ? 1 : radix == 8 ? 3 : 4;
}

// Digits of radix 2, 8 and 16 that a 1024-bit integer can have: a text is an integer there,
// read exactly or refused, never cut.
constexpr int kMostBinaryDigits = BigInteger::kBits;

int keptDigits(int radix) {
    if (radix == 10) return kReadDigits;
    const int bits = bitsPerDigit(radix);
    return (BigInteger::kBits + bits - 1) / bits;
}

// What one pass over a text gathers: the kept significant digits and the positions that
// place them.
struct DigitScan {
    std::array<std::uint8_t, kMostBinaryDigits> kept;  // the first keptCount are set
    int keptCount = 0;     // digits stored in `kept` (from the first significant one)
    long long length = 0;  // every digit after the start
    long long firstSignificant = -1;
    long long lastNonZeroKept = -1;  // index of the last non-zero digit among the kept ones
    long long lastNonZero = -1;      // index of the last non-zero digit
    long long point = -1;            // digits before the last ".", -1 without a point
    bool negative = false;
};

DigitScan scanDigits(std::string_view text, int radix) {
    DigitScan scan;
    scan.negative = text.find('-') != std::string_view::npos;
    const int keep = keptDigits(radix);
    // Leading zeros, blanks, signs and other characters before the first significant digit
    // or point are passed over.
    std::size_t i = 0;
    while (i < text.size() && text[i] != '.') {
        const int v = detail::digitValue(text[i]);
        if (v != 0 && v < radix) break;
        ++i;
    }
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '.') {
            scan.point = scan.length;
            continue;
        }
        const int v = detail::digitValue(c);
        if (v >= radix) continue;
        if (scan.firstSignificant < 0 && v != 0) scan.firstSignificant = scan.length;
        if (v != 0) scan.lastNonZero = scan.length;
        if (scan.firstSignificant >= 0 && scan.keptCount < keep) {
            scan.kept[static_cast<std::size_t>(scan.keptCount++)] = static_cast<std::uint8_t>(v);
            if (v != 0) scan.lastNonZeroKept = scan.length;
        }
        ++scan.length;
    }
    return scan;
}

// The first `count` scanned digits as an integer of a power-of-two radix: exact, or
// NumberOutOfRange when it needs more than 1024 bits.
BigInteger exactInteger(const DigitScan& scan, long long count, int radix) {
    const int bits = bitsPerDigit(radix);
    if (count > scan.keptCount ||
        (count - 1) * bits + std::bit_width(unsigned{scan.kept[0]}) > BigInteger::kBits) {
        throw NumberOutOfRange();
    }
    return detail::integerFromDigits(scan.kept.data(), static_cast<std::size_t>(count), radix);
}

}  // namespace

BigNumber BigNumber::parseRadix(std::string_view text, int radix) {
    radix = checkedRadix(radix);
    const DigitScan scan = scanDigits(text, radix);
    BigNumber r;
    r.sign = scan.negative ? -1 : 1;
    if (scan.firstSignificant < 0) {
        return BigNumber();  // no significant digit: an unsigned zero
    }
    // With a point the trailing zeros go; without one the point sits after the last digit.
    // In radix 2, 8 and 16 a point after the last digit is the one the writer puts behind
    // every whole number ("ff."): the text still is that integer, so that what is written
    // reads back as the same value.
    const bool pointEndsText = scan.point == scan.length && radix != 10;
    const bool hasPoint = scan.point >= 0 && !pointEndsText;
    const long long point = hasPoint ? scan.point : scan.length;
    if (radix == 10) {
        // Trailing zeros move into the exponent, however many there are.
        const std::size_t used =
            static_cast<std::size_t>(scan.lastNonZeroKept - scan.firstSignificant + 1);
        r.magnitude = detail::integerFromDigits(scan.kept.data(), used, radix);
        if (scan.lastNonZero > scan.lastNonZeroKept) detail::noteLostDigits();
        detail::placeExponent(r, point - (scan.lastNonZeroKept + 1));
        limitDigits(r);
        return r;
    }
    // An integer text: every digit counts, its zeros included. With a point (which gives no
    // meaningful fraction in these radices) the digits end at the last non-zero one, and
    // the point places them as a power of ten.
    const long long end = hasPoint ? scan.lastNonZero + 1 : scan.length;
    r.magnitude = exactInteger(scan, end - scan.firstSignificant, radix);
    detail::placeExponent(r, point - end);
    if (hasPoint) {
        limitDigits(r);
    } else {
        normalize(r);
    }
    return r;
}

namespace {

// The digits of a power-of-two radix, most significant first; empty for zero.
std::string radixDigits(const BigInteger& v, int radix) {
    static constexpr char kDigitChars[] = "0123456789abcdef";
    const int bits = bitsPerDigit(radix);
    const int count = (v.bitLength() + bits - 1) / bits;
    std::string out(static_cast<std::size_t>(count), '0');
    for (int i = 0; i < count; ++i) {
        const int bit = i * bits;
        const auto& limbs = v.limbs();
        std::uint64_t value = limbs[bit / 64] >> (bit % 64);
        if (bit % 64 + bits > 64 && bit / 64 + 1 < BigInteger::kLimbs) {
            value |= limbs[bit / 64 + 1] << (64 - bit % 64);
        }
        out[static_cast<std::size_t>(count - 1 - i)] = kDigitChars[value & ((1u << bits) - 1)];
    }
    return out;
}

}  // namespace

std::string BigNumber::format(const BigNumber& x, int radix, int maxFraction) {
    radix = checkedRadix(radix);
    BigNumber cut = x;
    limitDigits(cut);
    std::string digits;
    long long point;
    if (radix == 10) {
        if (!cut.magnitude.isZero()) digits = BigInteger::toDecimalText(cut.magnitude);
        point = static_cast<long long>(digits.size()) + cut.exponent;
    } else {
        // The integer part of every digit x holds, not of the cut copy: the radix shows an
        // integer exactly or not at all.
        digits = radixDigits(detail::exactIntegerPart(x), radix);
        point = static_cast<long long>(digits.size());
    }
    const long long length = static_cast<long long>(digits.size());

    std::string out;
    out.reserve(static_cast<std::size_t>(std::max(length, std::abs(point)) + 4));
    if (cut.sign < 0) out += '-';
    if (point <= 0) {
        out += "0.";
        out.append(static_cast<std::size_t>(-point), '0');
        out += digits;
    } else if (point <= length) {
        out.append(digits, 0, static_cast<std::size_t>(point));
        out += '.';
        out.append(digits, static_cast<std::size_t>(point));
    } else {
        out += digits;
        out.append(static_cast<std::size_t>(point - length), '0');
    }
    if (maxFraction >= 0) {
        const std::size_t dot = out.find('.');
        if (dot != std::string::npos &&
            out.size() - dot - 1 > static_cast<std::size_t>(maxFraction)) {
            out.resize(dot + 1 + static_cast<std::size_t>(maxFraction));
        }
    }
    return out;
}

}  // namespace numiko
