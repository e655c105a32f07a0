/*
 * Implements a 1024-bit integer kept as sixteen 64-bit limbs plus a count of used limbs, with
 * wrapping arithmetic, bit operations, shifts, division, square root and text and floating-point
 * conversion. Every operation that changes limbs ends with trimFrom, passing a bound above which
 * all limbs are already zero, so the count stays exact and comparisons and loops stop at the used
 * limbs. Division takes one of two paths: a single-limb divisor goes through ShortDivisor, and
 * longer divisors go through longDivide. isqrt, toDecimalText and fromRadixText are built from
 * these same division, shift and multiply steps.
 */
#include "numeric/big_integer.h"

#include <algorithm>
#include <bit>
#include <cmath>
#if defined(__x86_64__)
#include <immintrin.h>
#endif

#include "numeric/division_by_zero.h"
#include "numeric/limb_division.h"
#include "numeric/out_of_range.h"
#include "numeric/radix_digits.h"

namespace numiko {

using detail::LimbDivisor;
using detail::ShortDivisor;
using detail::u128;
using detail::u64;

// Built at compile time by the constexpr constructors; zero has a used count of 0 and no set limb.
constinit const BigInteger BigInteger::zero{};
constinit const BigInteger BigInteger::one{1};
constinit const BigInteger BigInteger::two{2};

BigInteger BigInteger::fromU32(std::uint32_t v) {
    return BigInteger(v);
}
BigInteger BigInteger::fromU64(std::uint64_t v) {
    return BigInteger(v);
}

// Every limb is non-zero, so the count is set to kLimbs directly; this is 2^1024 - 1, the wrap of
// zero minus one that operator-- returns.
BigInteger BigInteger::allOnes() {
    BigInteger r;
    r.limbs_.fill(~u64{0});
    r.used_ = kLimbs;
    return r;
}

BigInteger BigInteger::fromLimbs(const Limbs& limbs) {
    BigInteger r;
    r.limbs_ = limbs;
    // Any of the given limbs may be non-zero, so the recount starts from the top.
    r.trimFrom(kLimbs);
    return r;
}

void BigInteger::assignTwoLimbs(std::uint64_t low, std::uint64_t high) {
    // Only limbs 2 up to the old count can be non-zero, since limbs at and above the count are
    // already zero.
    for (int i = 2; i < used_; ++i)
        limbs_[i] = 0;
    limbs_[0] = low;
    limbs_[1] = high;
    trimFrom(2);
}

void BigInteger::setWord(int i, std::uint32_t v) {
    // Word i lives in limb i / 2, in the high half when i is odd: word 3 is bits 32..63 of limb 1.
    const int shift = 32 * (i % 2);
    u64& limb = limbs_[i / 2];
    limb = (limb & ~(u64{0xffffffff} << shift)) | (u64{v} << shift);
    // The new word may lengthen the value or, when it is zero, shorten it, so the recount starts
    // above both the old count and the touched limb.
    trimFrom(std::max<int>(used_, i / 2 + 1));
}

// Limbs at and above the used count are zero, so equal values have equal counts and the
// counts order values of different lengths.
bool operator==(const BigInteger& a, const BigInteger& b) {
    return a.used_ == b.used_ &&
           std::equal(a.limbs_.begin(), a.limbs_.begin() + a.used_, b.limbs_.begin());
}

std::strong_ordering operator<=>(const BigInteger& a, const BigInteger& b) {
    // Different used counts decide alone: a value with fewer used limbs has a zero where the other
    // has a non-zero top limb.
    if (a.used_ != b.used_) return a.used_ <=> b.used_;
    for (int i = a.used_ - 1; i >= 0; --i) {
        if (a.limbs_[i] != b.limbs_[i]) return a.limbs_[i] <=> b.limbs_[i];
    }
    return std::strong_ordering::equal;
}

// ---- addition and subtraction ------------------------------------------------------------

namespace {

// a[i] += b[i] for the first n limbs; gives the carry out of the last.
u64 addLimbs(u64* a, const u64* b, int n) {
#if defined(__x86_64__)
    unsigned char carry = 0;
    for (int i = 0; i < n; ++i) {
        unsigned long long sum;
        carry = _addcarry_u64(carry, a[i], b[i], &sum);
        a[i] = sum;
    }
    return carry;
#else
    // Portable form: the 128-bit sum holds a[i] + b[i] + carry, at most 2^65 - 1, so the carry is
    // 0 or 1.
    u64 carry = 0;
    for (int i = 0; i < n; ++i) {
        const u128 s = (u128)a[i] + b[i] + carry;
        a[i] = static_cast<u64>(s);
        carry = static_cast<u64>(s >> 64);
    }
    return carry;
#endif
}

// a[i] -= b[i] for the first n limbs; gives the borrow out of the last.
u64 subtractLimbs(u64* a, const u64* b, int n) {
#if defined(__x86_64__)
    unsigned char borrow = 0;
    for (int i = 0; i < n; ++i) {
        unsigned long long difference;
        borrow = _subborrow_u64(borrow, a[i], b[i], &difference);
        a[i] = difference;
    }
    return borrow;
#else
    u64 borrow = 0;
    for (int i = 0; i < n; ++i) {
        const u128 d = (u128)a[i] - b[i] - borrow;
        a[i] = static_cast<u64>(d);
        // A negative difference wraps the 128-bit value, leaving its high half all ones; masking
        // reduces that to a borrow of 1.
        borrow = static_cast<u64>(d >> 64) & 1;
    }
    return borrow;
#endif
}

}  // namespace

BigInteger& BigInteger::operator+=(const BigInteger& b) {
    // Limbs beyond either operand's count are zero, so adding the longer length covers both.
    const int n = std::max(used_, b.used_);
    const u64 carry = addLimbs(limbs_.data(), b.limbs_.data(), n);
    if (n < kLimbs) {
        limbs_[n] = carry;
        trimFrom(n + 1);
    } else {
        trimFrom(n);  // the carry out of bit 1023 is dropped
    }
    return *this;
}

BigInteger& BigInteger::operator-=(const BigInteger& b) {
    const int n = std::max(used_, b.used_);
    const u64 borrow = subtractLimbs(limbs_.data(), b.limbs_.data(), n);
    // Wrapping below zero sets every limb above the operands.
    if (borrow != 0) std::fill(limbs_.begin() + n, limbs_.end(), ~u64{0});
    // After a wrap the top limbs are set, so only a full recount finds the new length. Example: 0
    // - 1 gives limb 0 all ones, a borrow, and then allOnes.
    trimFrom(borrow != 0 ? kLimbs : n);
    return *this;
}

BigInteger operator+(BigInteger a, const BigInteger& b) {
    a += b;
    return a;
}
BigInteger operator-(BigInteger a, const BigInteger& b) {
    a -= b;
    return a;
}
BigInteger BigInteger::add(const BigInteger& a, const BigInteger& b) {
    return a + b;
}
BigInteger BigInteger::subtract(const BigInteger& a, const BigInteger& b) {
    return a - b;
}

BigInteger& BigInteger::operator++() {
    // The carry ripples while limbs wrap to zero; all ones wraps every limb and ends at zero.
    for (u64& l : limbs_) {
        if (++l != 0) break;
    }
    // The carry reaches at most one limb above the old count.
    trimFrom(std::min<int>(used_ + 1, kLimbs));
    return *this;
}

BigInteger& BigInteger::operator--() {
    // Zero wraps to all ones; any other value has a non-zero limb below its count, so the borrow
    // stops there and the value only shrinks.
    if (used_ == 0) return *this = allOnes();
    for (u64& l : limbs_) {
        if (l-- != 0) break;
    }
    trimFrom(used_);
    return *this;
}

BigInteger BigInteger::operator++(int) {
    BigInteger old = *this;
    ++*this;
    return old;
}

BigInteger BigInteger::operator--(int) {
    BigInteger old = *this;
    --*this;
    return old;
}

BigInteger BigInteger::negate(const BigInteger& a) {
    // Two's complement: ~a + 1. Zero maps to zero, because ++ wraps all ones.
    BigInteger r = ~a;
    return ++r;
}

// ---- bitwise ------------------------------------------------------------------------------

BigInteger BigInteger::operator~() const {
    BigInteger r;
    // All sixteen limbs flip, including the zeros above the count, so the recount starts from the
    // top.
    for (int i = 0; i < kLimbs; ++i)
        r.limbs_[i] = ~limbs_[i];
    r.trimFrom(kLimbs);
    return r;
}

BigInteger& BigInteger::operator&=(const BigInteger& b) {
    for (int i = 0; i < kLimbs; ++i)
        limbs_[i] &= b.limbs_[i];
    // A bit can survive AND only if it is set in both, so the shorter count bounds the result.
    trimFrom(std::min(used_, b.used_));
    return *this;
}

BigInteger& BigInteger::operator|=(const BigInteger& b) {
    for (int i = 0; i < kLimbs; ++i)
        limbs_[i] |= b.limbs_[i];
    trimFrom(std::max(used_, b.used_));
    return *this;
}

BigInteger& BigInteger::operator^=(const BigInteger& b) {
    for (int i = 0; i < kLimbs; ++i)
        limbs_[i] ^= b.limbs_[i];
    // XOR can cancel the top limbs, and trimFrom recounts down from the longer count.
    trimFrom(std::max(used_, b.used_));
    return *this;
}

BigInteger operator&(BigInteger a, const BigInteger& b) {
    return a &= b;
}
BigInteger operator|(BigInteger a, const BigInteger& b) {
    return a |= b;
}
BigInteger operator^(BigInteger a, const BigInteger& b) {
    return a ^= b;
}

BigInteger BigInteger::shiftLeft(const BigInteger& a, int n) {
    // Counts below 1 return a unchanged, and 1024 or more shift every bit out.
    if (n < 1) return a;
    if (n >= kBits) return zero;
    const int limbShift = n / 64;
    const int bitShift = n % 64;
    BigInteger r;
    // Fills from the top down; the limbs below limbShift stay zero from the default value.
    // Example: n = 70 gives r[i] = a[i-1] << 6 | a[i-2] >> 58.
    for (int i = kLimbs - 1; i >= limbShift; --i) {
        u64 v = a.limbs_[i - limbShift] << bitShift;
        // The bitShift test avoids a shift by 64, which is undefined for a 64-bit value.
        if (bitShift != 0 && i - limbShift - 1 >= 0) {
            v |= a.limbs_[i - limbShift - 1] >> (64 - bitShift);
        }
        r.limbs_[i] = v;
    }
    // The result spans at most the old count plus limbShift plus one limb; bits pushed past limb
    // 15 are dropped.
    r.trimFrom(std::min(a.used_ + limbShift + 1, kLimbs));
    return r;
}

BigInteger BigInteger::shiftRight(const BigInteger& a, int n) {
    if (n < 1) return a;
    if (n >= kBits) return zero;
    const int limbShift = n / 64;
    const int bitShift = n % 64;
    BigInteger r;
    for (int i = 0; i + limbShift < kLimbs; ++i) {
        u64 v = a.limbs_[i + limbShift] >> bitShift;
        // The same guard as in shiftLeft: a zero bitShift would need a shift by 64, and the top
        // limb has no neighbour above it.
        if (bitShift != 0 && i + limbShift + 1 < kLimbs) {
            v |= a.limbs_[i + limbShift + 1] << (64 - bitShift);
        }
        r.limbs_[i] = v;
    }
    r.trimFrom(std::max(a.used_ - limbShift, 0));
    return r;
}

// ---- multiplication -----------------------------------------------------------------------

// Schoolbook product on 64-bit limbs, keeping only the low 1024 bits (which is also the exact
// two's-complement product modulo 2^1024).
BigInteger BigInteger::multiply(const BigInteger& a, const BigInteger& b) {
    const int na = a.usedLimbs();
    const int nb = b.usedLimbs();
    BigInteger r;
    for (int i = 0; i < na; ++i) {
        const u64 ai = a.limbs_[i];
        // A zero limb adds nothing to the product, so its row is skipped.
        if (ai == 0) continue;
        u64 carry = 0;
        // Products landing at limb 16 or above fall outside 1024 bits, so the row stops at jEnd.
        const int jEnd = std::min(nb, kLimbs - i);
        for (int j = 0; j < jEnd; ++j) {
            // The sum fits 128 bits: (2^64 - 1)^2 plus two 64-bit values is at most 2^128 - 1.
            const u128 t = (u128)ai * b.limbs_[j] + r.limbs_[i + j] + carry;
            r.limbs_[i + j] = static_cast<u64>(t);
            carry = static_cast<u64>(t >> 64);
        }
        // Earlier rows reached limb i + nb - 1 at most, so this limb is still zero and the carry
        // can be stored, not added; a truncated row drops its carry.
        if (i + jEnd < kLimbs) r.limbs_[i + jEnd] = carry;
    }
    // A product of na and nb limbs needs at most na + nb limbs.
    r.trimFrom(std::min(na + nb, kLimbs));
    return r;
}

BigInteger BigInteger::multiplySmall(const BigInteger& a, std::uint64_t m) {
    const int na = a.usedLimbs();
    BigInteger r;
    u64 carry = 0;
    for (int i = 0; i < na; ++i) {
        const u128 t = (u128)a.limbs_[i] * m + carry;
        r.limbs_[i] = static_cast<u64>(t);
        carry = static_cast<u64>(t >> 64);
    }
    // A carry past limb 15 is dropped, which is the wrap modulo 2^1024. A zero m leaves every limb
    // zero, and trimFrom counts none.
    if (na < kLimbs) r.limbs_[na] = carry;
    r.trimFrom(std::min(na + 1, kLimbs));
    return r;
}

void BigInteger::multiplyAddInPlace(std::uint64_t m, std::uint64_t add) {
    // The addend seeds the carry, so a zero value becomes just the addend in limb 0.
    u64 carry = add;
    for (int i = 0; i < used_; ++i) {
        const u128 t = (u128)limbs_[i] * m + carry;
        limbs_[i] = static_cast<u64>(t);
        carry = static_cast<u64>(t >> 64);
    }
    if (used_ < kLimbs) {
        limbs_[used_] = carry;
        trimFrom(used_ + 1);
    } else {
        trimFrom(kLimbs);
    }
}

// ---- division -----------------------------------------------------------------------------

std::uint64_t BigInteger::divideSmallInPlace(std::uint64_t d) {
    // Checked here, before a ShortDivisor is built from d.
    if (d == 0) throw DivisionByZero();
    return divideSmallInPlace(detail::ShortDivisor(d));
}

std::uint64_t BigInteger::divideSmallInPlace(const detail::ShortDivisor& d) {
    const u64 remainder = d.divideInPlace(limbs_.data(), used_);
    // A quotient is never longer than the dividend, so the old count bounds the recount.
    trimFrom(used_);
    return remainder;
}

namespace {

// Knuth's algorithm D on 64-bit limbs: u (m + n limbs) / v (n >= 2 limbs, top limb non-zero).
void longDivide(const u64* u, int m, const u64* v, int n, u64* q, u64* rem) {
    // Shifting the divisor so its top limb has its high bit set keeps each quotient estimate
    // within two of the true limb.
    const int s = std::countl_zero(v[n - 1]);
    u64 vn[BigInteger::kLimbs];
    // The extra limb holds the dividend bits shifted out of its top limb.
    u64 un[BigInteger::kLimbs + 1];
    for (int i = n - 1; i > 0; --i)
        vn[i] = (v[i] << s) | (s ? v[i - 1] >> (64 - s) : 0);
    vn[0] = v[0] << s;
    un[m] = s ? u[m - 1] >> (64 - s) : 0;
    for (int i = m - 1; i > 0; --i)
        un[i] = (u[i] << s) | (s ? u[i - 1] >> (64 - s) : 0);
    un[0] = u[0] << s;

    const LimbDivisor top(vn[n - 1]);
    for (int j = m - n; j >= 0; --j) {
        u64 qhat;
        u64 rhat;
        bool rhatOverflow = false;
        // When the top limbs meet, the two-limb estimate would not fit 64 bits, so qhat is capped
        // at 2^64 - 1 and rhat is set to what it is when those top limbs are equal. The overflow
        // flag records an rhat of 2^64 or more.
        if (un[j + n] >= vn[n - 1]) {
            qhat = ~u64{0};
            const u128 r = (u128)un[j + n - 1] + vn[n - 1];
            rhat = static_cast<u64>(r);
            rhatOverflow = (r >> 64) != 0;
        } else {
            qhat = top.divide(un[j + n], un[j + n - 1], rhat);
        }
        // Refines qhat against the second divisor limb. Once rhat reaches 2^64 the test cannot
        // hold, so the loop stops.
        while (!rhatOverflow && (u128)qhat * vn[n - 2] > (((u128)rhat << 64) | un[j + n - 2])) {
            --qhat;
            const u128 r = (u128)rhat + vn[n - 1];
            rhat = static_cast<u64>(r);
            rhatOverflow = (r >> 64) != 0;
        }
        // Multiply and subtract.
        __int128 k = 0;
        __int128 t;
        for (int i = 0; i < n; ++i) {
            const u128 p = (u128)qhat * vn[i];
            // The arithmetic shift t >> 64 is -1 after a negative difference and 0 otherwise, so k
            // carries both the product's high half and the borrow.
            t = (__int128)un[i + j] - k - (__int128)(u64)p;
            un[i + j] = static_cast<u64>(t);
            k = (__int128)(p >> 64) - (t >> 64);
        }
        t = (__int128)un[j + n] - k;
        un[j + n] = static_cast<u64>(t);
        if (t < 0) {  // qhat was one too large: add the divisor back
            --qhat;
            u64 carry = 0;
            for (int i = 0; i < n; ++i) {
                const u128 sum = (u128)un[i + j] + vn[i] + carry;
                un[i + j] = static_cast<u64>(sum);
                carry = static_cast<u64>(sum >> 64);
            }
            // The carry out of the top limb cancels the borrow left by the oversized subtraction.
            un[j + n] += carry;
        }
        q[j] = qhat;
    }
    if (rem) {
        // The remainder is the low n limbs of the working dividend, shifted back right by s.
        for (int i = 0; i < n - 1; ++i)
            rem[i] = (un[i] >> s) | (s ? un[i + 1] << (64 - s) : 0);
        rem[n - 1] = un[n - 1] >> s;
    }
}

}  // namespace

BigInteger BigInteger::divide(const BigInteger& a, const BigInteger& b, BigInteger* remainder) {
    const int nb = b.usedLimbs();
    if (nb == 0) throw DivisionByZero();
    // This covers a zero dividend too: the quotient is zero and the remainder is the dividend
    // itself.
    if (a < b) {
        if (remainder) *remainder = a;
        return zero;
    }
    if (nb == 1) {
        BigInteger q = a;
        const u64 r = q.divideSmallInPlace(b.limbs_[0]);
        // Fully replaces any previous value held in *remainder.
        if (remainder) remainder->assignTwoLimbs(r, 0);
        return q;
    }
    const int na = a.usedLimbs();
    BigInteger q;
    BigInteger r;
    longDivide(a.limbs_.data(), na, b.limbs_.data(), nb, q.limbs_.data(),
               remainder ? r.limbs_.data() : nullptr);
    // The quotient has at most na - nb + 1 limbs; longDivide writes no limb above that.
    q.trimFrom(na - nb + 1);
    if (remainder) {
        // The remainder is below the divisor, so it fits nb limbs.
        r.trimFrom(nb);
        *remainder = r;
    }
    return q;
}

BigInteger& BigInteger::operator%=(const BigInteger& b) {
    // A temporary receives the remainder because divide still reads *this.
    BigInteger r;
    divide(*this, b, &r);
    return *this = r;
}

BigInteger operator%(const BigInteger& a, const BigInteger& b) {
    BigInteger r;
    BigInteger::divide(a, b, &r);
    return r;
}

// ---- square root --------------------------------------------------------------------------

// Newton's iteration from an over-estimate taken from the top bits in double precision;
// the iterates fall monotonically to the floor of the root.
BigInteger BigInteger::isqrt(const BigInteger& a) {
    if (a.isZero()) return zero;
    const int bits = a.bitLength();
    // Keeps about the top 104 bits, with an even shift so the root of 2^shift is exactly 2^(shift
    // / 2). Example: 201 bits gives shift 98 and a 103-bit top.
    int shift = std::max(0, bits - 104);
    shift += shift % 2;
    const BigInteger top = shiftRight(a, shift);
    const double topValue =
        std::ldexp(static_cast<double>(top.limbs_[1]), 64) + static_cast<double>(top.limbs_[0]);
    // The + 1.0 and + 2 add margin for the rounding of 104 bits into a double and of std::sqrt.
    const u64 rootOfTop = static_cast<u64>(std::sqrt(topValue + 1.0)) + 2;
    BigInteger x = shiftLeft(BigInteger(rootOfTop), shift / 2);
    for (;;) {
        // y = floor((a / x + x) / 2); the first y that is not smaller ends the loop. Example: a =
        // 1 starts at x = 3, then 1, and returns 1.
        BigInteger y = shiftRight(divide(a, x) + x, 1);
        if (!(y < x)) return x;
        x = y;
    }
}

// ---- decimal text -------------------------------------------------------------------------

namespace {

// 10^19 is the largest power of ten below 2^64.
constexpr detail::ShortDivisor kTenPow19(10000000000000000000ull);

// Writes v as exactly `width` decimal digits ending just before `end`.
void writeDigits(u64 v, int width, char* end) {
    for (int i = 0; i < width; ++i) {
        *--end = static_cast<char>('0' + v % 10);
        v /= 10;
    }
}

}  // namespace

std::string BigInteger::toDecimalText(const BigInteger& a) {
    // Chunks of 19 digits, least significant first; 17 chunks cover 2^1024.
    u64 chunks[20];
    int count = 0;
    BigInteger work = a;
    do {
        // The do-while gives zero one chunk, so its text is "0".
        chunks[count++] = work.divideSmallInPlace(kTenPow19);
    } while (!work.isZero());
    char buffer[20 * 19];
    char* end = buffer + sizeof buffer;
    char* p = end;
    // Every chunk but the most significant is padded to 19 digits. Example: 10^19 gives chunks 0
    // and 1, so the text is "1" followed by nineteen zeros.
    for (int i = 0; i < count - 1; ++i) {
        writeDigits(chunks[i], 19, p);
        p -= 19;
    }
    u64 last = chunks[count - 1];
    do {
        *--p = static_cast<char>('0' + last % 10);
        last /= 10;
    } while (last != 0);
    return std::string(p, end);
}

// ---- radix text ---------------------------------------------------------------------------

namespace detail {

BigInteger integerFromDigits(const std::uint8_t* digits, std::size_t count, int radix) {
    // Horner's rule modulo 2^1024, gathering as many digits into one limb as fit.
    const u64 base = static_cast<u64>(radix);
    // Grows the scale while one more digit still fits 64 bits: radix 10 gives 10^19 and 19 digits,
    // radix 16 gives 16^15 and 15 digits.
    u64 chunkScale = base;
    std::size_t chunkDigits = 1;
    while (chunkScale <= ~u64{0} / base) {
        chunkScale *= base;
        ++chunkDigits;
    }
    BigInteger result;
    for (std::size_t i = 0; i < count;) {
        const std::size_t take = std::min(chunkDigits, count - i);
        u64 chunk = 0;
        // The scale follows the digits actually taken, so a short final chunk shifts the result by
        // the right amount.
        u64 scale = 1;
        for (std::size_t k = 0; k < take; ++k, ++i) {
            chunk = chunk * base + digits[i];
            scale *= base;
        }
        result.multiplyAddInPlace(scale, chunk);
    }
    return result;
}

}  // namespace detail

BigInteger BigInteger::fromRadixText(std::string_view text, int radix) {
    if (text.empty() || radix < 2 || radix > 16) return zero;
    // Only the integer part is read: start before the last point unless it is the first
    // character, then walk backwards over the digits of the radix.
    std::size_t end = text.size();
    const std::size_t point = text.rfind('.');
    if (point != std::string_view::npos && point > 0) end = point;
    std::size_t first = end;
    // Walks back over the longest run of radix digits ending at end; an empty run leaves the
    // result zero.
    while (first > 0 && detail::digitValue(text[first - 1]) < radix)
        --first;

    std::uint8_t digits[512];
    BigInteger result;
    while (first < end) {  // in blocks, so that a text of any length needs no allocation
        const std::size_t take = std::min(sizeof digits, end - first);
        for (std::size_t k = 0; k < take; ++k) {
            digits[k] = static_cast<std::uint8_t>(detail::digitValue(text[first + k]));
        }
        BigInteger block = detail::integerFromDigits(digits, take, radix);
        // Shifts the result left by one block of digits, a radix at a time; this is skipped while
        // the result is still zero.
        for (std::size_t k = 0; k < take && !result.isZero(); ++k) {
            result = multiplySmall(result, static_cast<u64>(radix));
        }
        result += block;
        first += take;
    }
    return result;
}

// ---- from floating point ------------------------------------------------------------------

namespace {

// The integer part of |v|, as reading back its fixed-point text would give it: exact, and
// refused at 2^1024 or more, as are NaN and the infinities: no integer holds them.
template <typename Float>
BigInteger integerPartOf(Float v) {
    if (!std::isfinite(v)) throw NumberOutOfRange();
    v = std::fabs(std::trunc(v));
    // Values below 2^64 convert directly and exactly.
    if (v < static_cast<Float>(18446744073709551616.0L)) {
        return BigInteger::fromU64(static_cast<u64>(v));
    }
    int exp = 0;
    const Float fraction = std::frexp(v, &exp);  // v = fraction x 2^exp, exp > 64
    if (exp > BigInteger::kBits) throw NumberOutOfRange();
    // frexp gives a fraction in [0.5, 1), so this scaled value lies in [2^63, 2^64).
    const u64 mantissa = static_cast<u64>(std::ldexp(fraction, 64));
    // Example: 2^100 gives a fraction of 0.5 and exp 101, so 2^63 shifted left by 37. An exp of at
    // most 1024 keeps the top bit within bit 1023.
    return BigInteger::shiftLeft(BigInteger::fromU64(mantissa), exp - 64);
}

}  // namespace

BigInteger BigInteger::fromDouble(double v) {
    return integerPartOf(v);
}
BigInteger BigInteger::fromLongDouble(long double v) {
    return integerPartOf(v);
}

}  // namespace numiko
