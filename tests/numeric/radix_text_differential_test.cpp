// Radix text against an independent big-integer reference: whole numbers of every width up
// to and past 2^1024, written and read in radix 2, 8, 10 and 16. In radix 2, 8 and 16 a
// whole number is exact below 2^1024 and refused from there on; radix 10 keeps its digit
// limits (153 significant digits written, 128 read).
#include <gtest/gtest.h>

#include <algorithm>
#include <boost/multiprecision/cpp_int.hpp>
#include <random>
#include <string>
#include <vector>

#include "numeric/big_number.h"
#include "numeric/out_of_range.h"

namespace numiko {
namespace {

// Without expression templates, so that every expression is a plain value.
using Reference = boost::multiprecision::number<boost::multiprecision::cpp_int_backend<>,
                                                boost::multiprecision::et_off>;

const Reference& twoTo1024() {
    static const Reference limit = Reference(1) << 1024;
    return limit;
}

Reference power(unsigned base, unsigned exponent) {
    return boost::multiprecision::pow(Reference(base), exponent);
}

// The reference's digits in the radix, most significant first ("0" for zero).
std::string referenceDigits(Reference v, unsigned radix) {
    if (v == 0) return "0";
    std::string out;
    while (v != 0) {
        out += "0123456789abcdef"[static_cast<unsigned>(v % radix)];
        v /= radix;
    }
    std::reverse(out.begin(), out.end());
    return out;
}

Reference fromLimbs(const BigInteger& v) {
    Reference r = 0;
    for (int i = BigInteger::kLimbs - 1; i >= 0; --i) {
        r <<= 64;
        r |= v.limbs()[i];
    }
    return r;
}

// The value of a whole BigNumber (exponent >= 0), signed.
Reference valueOf(const BigNumber& x) {
    EXPECT_GE(x.exponent, 0);
    const Reference v = fromLimbs(x.magnitude) * power(10, std::max(0, int{x.exponent}));
    return x.sign < 0 ? Reference(-v) : v;
}

// A whole number as m x 10^e, with the reference's value beside it.
struct Whole {
    BigNumber number;
    Reference value;
};

Whole whole(const Reference& magnitude, int exponent, bool negative) {
    BigInteger::Limbs limbs{};
    Reference rest = magnitude;
    for (auto& limb : limbs) {
        limb = static_cast<std::uint64_t>(rest & Reference(~std::uint64_t{0}));
        rest >>= 64;
    }
    Whole w;
    w.number.magnitude = BigInteger::fromLimbs(limbs);
    w.number.exponent = static_cast<std::int16_t>(exponent);
    w.number.sign = negative && magnitude != 0 ? -1 : 1;
    BigNumber::normalize(w.number);
    w.value = magnitude * power(10, static_cast<unsigned>(exponent));
    if (w.number.sign < 0) w.value = -w.value;
    return w;
}

// Whole numbers of every width: named edges, then random magnitudes of any bit length up to
// 1024 and random ones scaled by powers of ten past 2^1024.
std::vector<Whole> wholeNumbers() {
    std::vector<Whole> out;
    for (const Reference& edge :
         {Reference(0), Reference(1), power(3, 100), power(2, 145) - 1, power(2, 128) + 1,
          twoTo1024() - 1, power(2, 1023), power(2, 1023) - 1, power(10, 308), power(2, 512) - 1}) {
        out.push_back(whole(edge, 0, false));
    }
    for (int k : {214, 221, 300, 308, 309, 330, 1000})
        out.push_back(whole(1, k, false));
    out.push_back(whole(twoTo1024() - 1, 0, true));
    std::mt19937_64 random(20240524);
    for (int i = 0; i < 600; ++i) {
        const bool scaled = i % 3 == 0;
        const int bits = 1 + static_cast<int>(random() % (scaled ? 512 : 1024));
        Reference m = 0;
        for (int b = 0; b < bits; b += 64)
            m = (m << 64) | random();
        m >>= (bits + 63) / 64 * 64 - bits;
        const int exponent = scaled ? static_cast<int>(random() % 400) : 0;
        out.push_back(whole(m, exponent, random() % 4 == 0));
    }
    return out;
}

std::string signed_(const Reference& v, const std::string& digits) {
    return (v < 0 ? "-" : "") + digits;
}

// The decimal writer's text: 153 significant digits, the rest as zeros, and a point only
// when the number has no trailing zero.
std::string decimalText(const Reference& v) {
    std::string digits = referenceDigits(abs(v), 10);
    if (digits.size() > 153) std::fill(digits.begin() + 153, digits.end(), '0');
    const bool trailingZero = digits != "0" && digits.back() == '0';
    return signed_(v, digits + (trailingZero ? "" : "."));
}

// The decimal reader's value: the first 128 significant digits, the rest read as zeros.
Reference decimalRead(const Reference& v) {
    std::string digits = referenceDigits(abs(v), 10);
    if (digits.size() > 128) std::fill(digits.begin() + 128, digits.end(), '0');
    const Reference read(digits);
    return v < 0 ? Reference(-read) : read;
}

TEST(RadixTextDifferentialTest, WritesWholeNumbersExactlyOrRefusesThem) {
    for (const Whole& w : wholeNumbers()) {
        const std::string decimal = decimalText(w.value);
        EXPECT_EQ(BigNumber::format(w.number, 10, -1), decimal);
        for (unsigned radix : {2u, 8u, 16u}) {
            if (abs(w.value) >= twoTo1024()) {
                EXPECT_THROW(BigNumber::format(w.number, static_cast<int>(radix), -1),
                             NumberOutOfRange)
                    << decimal << " in radix " << radix;
                continue;
            }
            EXPECT_EQ(BigNumber::format(w.number, static_cast<int>(radix), -1),
                      signed_(w.value, referenceDigits(abs(w.value), radix)) + ".")
                << decimal << " in radix " << radix;
        }
    }
}

TEST(RadixTextDifferentialTest, ReadsWholeNumbersExactlyOrRefusesThem) {
    for (const Whole& w : wholeNumbers()) {
        const std::string decimal = referenceDigits(abs(w.value), 10);
        EXPECT_EQ(valueOf(BigNumber::parseRadix(signed_(w.value, decimal), 10)),
                  decimalRead(w.value));
        for (unsigned radix : {2u, 8u, 16u}) {
            // Leading zeros and the writer's point after the last digit change nothing.
            const std::string text = signed_(w.value, "00" + referenceDigits(abs(w.value), radix));
            for (const std::string& written : {text, text + "."}) {
                if (abs(w.value) >= twoTo1024()) {
                    EXPECT_THROW(BigNumber::parseRadix(written, static_cast<int>(radix)),
                                 NumberOutOfRange)
                        << written;
                    continue;
                }
                EXPECT_EQ(valueOf(BigNumber::parseRadix(written, static_cast<int>(radix))), w.value)
                    << written << " in radix " << radix;
            }
        }
    }
}

// Whole numbers read from radix text may use all 1024 bits; sums and differences of them
// are exact wherever the result fits, and a sum past 2^1024 loses its last digit only.
TEST(RadixTextDifferentialTest, WholeNumbersOfEveryWidthAddExactly) {
    const std::vector<Whole> numbers = wholeNumbers();
    std::mt19937 random(7);
    for (int i = 0; i < 2000; ++i) {
        const Whole& a = numbers[random() % numbers.size()];
        const Whole& b = numbers[random() % numbers.size()];
        if (abs(a.value) >= twoTo1024() || abs(b.value) >= twoTo1024()) continue;
        if (a.number.exponent != 0 || b.number.exponent != 0) continue;  // exact alignment
        for (const bool subtract : {false, true}) {
            const Reference exact = subtract ? Reference(a.value - b.value) : a.value + b.value;
            const BigNumber got = subtract ? a.number - b.number : a.number + b.number;
            const Reference expected =
                abs(exact) < twoTo1024() ? exact : Reference(exact / 10 * 10);
            EXPECT_EQ(valueOf(got), expected) << a.value << (subtract ? " - " : " + ") << b.value;
        }
    }
}

}  // namespace
}  // namespace numiko
