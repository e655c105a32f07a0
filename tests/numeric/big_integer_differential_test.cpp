// BigInteger against an independent 1024-bit unsigned integer, over operands of every
// width: zero, one word, half, full, all ones, powers of two and random lengths.
#include <gtest/gtest.h>

#include <boost/multiprecision/cpp_int.hpp>
#include <random>
#include <sstream>
#include <vector>

#include "numeric/big_integer.h"

namespace numiko {
namespace {

using Reference = boost::multiprecision::uint1024_t;

// Also checks the count of used limbs that every operation keeps: a stale count would make
// later comparisons, bit lengths and loops over the limbs go wrong.
Reference toReference(const BigInteger& v) {
    // Finds the count of used limbs independently: one past the highest nonzero limb, so zero
    // gives 0, and a value whose only nonzero limb is limb 2 gives 3.
    int used = BigInteger::kLimbs;
    while (used > 0 && v.limbs()[used - 1] == 0)
        --used;
    // EXPECT rather than ASSERT, so a wrong count is reported while the conversion still returns
    // the value for the caller's own check.
    EXPECT_EQ(v.usedLimbs(), used);
    // Rebuilds the number from the most significant limb down: each step shifts in one 64-bit limb
    // and ORs in the next, so limb 0 ends as the lowest 64 bits.
    Reference r = 0;
    for (int i = BigInteger::kLimbs - 1; i >= 0; --i) {
        r <<= 64;
        r |= v.limbs()[i];
    }
    return r;
}

// Seeded source of operands; a fixed seed gives the same sequence on every run, so a failing round
// index can be reproduced.
class OperandSource {
  public:
    explicit OperandSource(unsigned seed) : random_(seed) {}

    BigInteger next() {
        // Eight kinds of operand: zero, a one-word value, all ones, a single power of two, a run
        // of low ones, half width, full width and a random width.
        switch (pick(8)) {
            case 0:
                return BigInteger::zero;
            case 1:
                return BigInteger::fromU32(static_cast<std::uint32_t>(random_()));
            case 2:
                return BigInteger::allOnes();
            case 3:
                // pick(1024) yields 0..1023, so the power always fits; in case 4, subtracting one
                // gives the low run of ones, e.g. a shift of 3 gives 7 and a shift of 0 gives 0.
                return BigInteger::shiftLeft(BigInteger::one, pick(1024));
            case 4:
                return BigInteger::shiftLeft(BigInteger::one, pick(1024)) - BigInteger::one;
            case 5:
                return randomBits(512);
            case 6:
                return randomBits(1024);
            default:
                return randomBits(1 + pick(1024));
        }
    }

    // Returns 0..n-1; n must be positive, since n of zero would divide by zero.
    int pick(int n) { return static_cast<int>(random_() % static_cast<unsigned>(n)); }

  private:
    // Fills every limb at random and shifts right by 1024 - bits so only the low bits remain; bits
    // must lie in 1..1024, e.g. 1024 keeps all of them and 1 keeps one bit.
    BigInteger randomBits(int bits) {
        BigInteger::Limbs limbs;
        for (auto& limb : limbs)
            limb = random_();
        return BigInteger::shiftRight(BigInteger::fromLimbs(limbs), 1024 - bits);
    }

    std::mt19937_64 random_;
};

constexpr int kRounds = 4000;

TEST(BigIntegerDifferentialTest, ArithmeticMatchesReference) {
    OperandSource source(20261212);
    for (int i = 0; i < kRounds; ++i) {
        const BigInteger a = source.next();
        const BigInteger b = source.next();
        const Reference ra = toReference(a);
        const Reference rb = toReference(b);
        // uint1024_t arithmetic wraps modulo 2^1024 as BigInteger does; wrapping each expression
        // in Reference makes it a plain number before the comparison.
        ASSERT_EQ(toReference(a + b), Reference(ra + rb));
        ASSERT_EQ(toReference(a - b), Reference(ra - rb));
        ASSERT_EQ(toReference(a * b), Reference(ra * rb));
        // Two's-complement negation, so negating 1 must give all ones.
        ASSERT_EQ(toReference(BigInteger::negate(a)), Reference(~ra + 1));
        BigInteger step = a;
        ASSERT_EQ(toReference(++step), Reference(ra + 1));
        step = a;
        ASSERT_EQ(toReference(--step), Reference(ra - 1));
        ASSERT_EQ(toReference(~a), Reference(~ra));
        // A zero divisor is skipped because BigInteger throws on it; the round index is streamed
        // so a failing division can be found by replaying the seed.
        if (!b.isZero()) {
            BigInteger remainder;
            const BigInteger q = BigInteger::divide(a, b, &remainder);
            ASSERT_EQ(toReference(q), Reference(ra / rb)) << i;
            ASSERT_EQ(toReference(remainder), Reference(ra % rb)) << i;
        }
        // Both sides compare as unsigned values, so an operand with the top bit set is larger than
        // any operand without it.
        ASSERT_EQ(a < b, ra < rb);
        ASSERT_EQ(a <= b, ra <= rb);
        ASSERT_EQ(a == b, ra == rb);
        ASSERT_EQ(toReference(a & b), Reference(ra & rb));
        ASSERT_EQ(toReference(a | b), Reference(ra | rb));
        ASSERT_EQ(toReference(a ^ b), Reference(ra ^ rb));
    }
}

TEST(BigIntegerDifferentialTest, ShiftsMatchReference) {
    OperandSource source(7);
    for (int i = 0; i < kRounds; ++i) {
        const BigInteger a = source.next();
        // Counts up to 1099 reach past the width; from 1024 on, the expected result is written as
        // zero rather than computed with the reference.
        const int n = source.pick(1100);
        const Reference ra = toReference(a);
        ASSERT_EQ(toReference(BigInteger::shiftLeft(a, n)),
                  n >= 1024 ? Reference(0) : Reference(ra << n));
        ASSERT_EQ(toReference(BigInteger::shiftRight(a, n)),
                  n >= 1024 ? Reference(0) : Reference(ra >> n));
    }
}

TEST(BigIntegerDifferentialTest, SquareRootAndTextMatchReference) {
    OperandSource source(99);
    for (int i = 0; i < kRounds; ++i) {
        const BigInteger a = source.next();
        const Reference ra = toReference(a);
        // Both sides give the floor of the square root.
        ASSERT_EQ(toReference(BigInteger::isqrt(a)), Reference(boost::multiprecision::sqrt(ra)));
        // The same value must print to the reference's decimal text and read back from decimal,
        // hexadecimal and octal text in the reference's own spelling.
        const std::string decimal = ra.str();
        ASSERT_EQ(BigInteger::toDecimalText(a), decimal);
        ASSERT_EQ(BigInteger::fromRadixText(decimal, 10), a);
        std::ostringstream hex;
        hex << std::hex << ra;
        ASSERT_EQ(BigInteger::fromRadixText(hex.str(), 16), a);
        std::ostringstream oct;
        oct << std::oct << ra;
        ASSERT_EQ(BigInteger::fromRadixText(oct.str(), 8), a);
    }
}

}  // namespace
}  // namespace numiko
