// Double-double arithmetic (Dekker's and Knuth's error-free sums and products) with a radius
// carried beside it. Each operation's radius adds what the operands' radii can move the
// result by, and 2^-96 of the magnitudes for everything else: the double-double rounding
// (below 2^-100) and the truncations of the decimal arithmetic itself (its quotients keep
// over 150 digits, its sums 307). This file is compiled without contracting a * b + c into
// one instruction, which would break the error-free products.
#include "numeric/decimal_enclosure.h"

#include <array>
#include <bit>
#include <cmath>

#include "numeric/twentieths.h"

namespace numiko {
namespace {

struct Pair {
    double hi;
    double lo;
};

// The magnitudes an enclosure may have, and how much of them each operation adds to its
// radius. Radii are summed with rounding, so each new one grows by a little more.
const double kLargest = std::ldexp(1.0, 500);
const double kSmallest = std::ldexp(1.0, -500);
const double kRelative = std::ldexp(1.0, -96);
const double kWiden = 1 + std::ldexp(1.0, -50);
// Half a unit of the 20th fraction digit of the "%.20f" text a double is read as, rounded up.
constexpr double kHalfTwentiethDigit = 5.000001e-21;
// Whole doubles below this have all their digits among the 128 a decimal reads.
const double kWholeExactBelow = std::ldexp(1.0, 400);
// Whole numbers below this convert to doubles in 64 bits (and 2^62 itself is a double).
constexpr std::int64_t kWholeBound = std::int64_t{1} << 62;
// The whole numbers an enclosure is made of.
const double kWholeLimit = std::ldexp(1.0, 126);
constexpr std::uint64_t kLow52 = (std::uint64_t{1} << 52) - 1;
// 10^0 .. 10^22, each of them a double exactly.
constexpr int kExactTenPowers = 22;
constexpr auto kTenPowers = [] {
    std::array<double, kExactTenPowers + 1> p{};
    p[0] = 1.0;
    for (int i = 1; i <= kExactTenPowers; ++i)
        p[i] = p[i - 1] * 10.0;
    return p;
}();

Pair twoSum(double a, double b) {
    const double s = a + b;
    const double bb = s - a;
    return {s, (a - (s - bb)) + (b - bb)};
}

// For |a| >= |b|.
Pair quickTwoSum(double a, double b) {
    const double s = a + b;
    return {s, b - (s - a)};
}

Pair split(double a) {
    constexpr double kSplitter = 134217729.0;  // 2^27 + 1
    const double t = kSplitter * a;
    const double hi = t - (t - a);
    return {hi, a - hi};
}

Pair twoProduct(double a, double b) {
    const double p = a * b;
    const Pair x = split(a);
    const Pair y = split(b);
    return {p, ((x.hi * y.hi - p) + x.hi * y.lo + x.lo * y.hi) + x.lo * y.lo};
}

Pair addPairs(Pair a, Pair b) {
    const Pair s = twoSum(a.hi, b.hi);
    const Pair t = twoSum(a.lo, b.lo);
    Pair r = quickTwoSum(s.hi, s.lo + t.hi);
    return quickTwoSum(r.hi, r.lo + t.lo);
}

Pair multiplyPairs(Pair a, Pair b) {
    Pair p = twoProduct(a.hi, b.hi);
    return quickTwoSum(p.hi, p.lo + (a.hi * b.lo + a.lo * b.hi));
}

// a / b, within 15 x 2^-106 of the quotient (Joldes, Muller and Popescu, "Tight and rigorous
// error bounds for basic building blocks of double-word arithmetic", DWDivDW2).
Pair dividePairs(Pair a, Pair b) {
    const double q = a.hi / b.hi;
    // b x q as a pair (DWTimesFP1)
    const Pair c = twoProduct(b.hi, q);
    const Pair t = quickTwoSum(c.hi, b.lo * q);
    const Pair r = quickTwoSum(t.hi, t.lo + c.lo);
    // (a - b x q) / b.hi corrects q
    const Pair d = twoSum(a.hi, -r.hi);
    const double rest = d.hi + (d.lo + (a.lo - r.lo));
    return quickTwoSum(q, rest / b.hi);
}

bool isWhole(double v) {
    return std::trunc(v) == v;
}

}  // namespace

std::optional<DecimalEnclosure> DecimalEnclosure::checked(double hi, double lo, double radius) {
    if (!std::isfinite(hi) || !std::isfinite(lo) || !(radius <= kLargest)) return std::nullopt;
    if (hi == 0.0) return DecimalEnclosure(0.0, 0.0, radius);  // a zero has no sign
    const double size = std::fabs(hi);
    if (size > kLargest || size < kSmallest) return std::nullopt;
    return DecimalEnclosure(hi, lo, radius);
}

double DecimalEnclosure::magnitude() const {
    return std::fabs(hi_) + std::fabs(lo_);
}

std::optional<DecimalEnclosure> DecimalEnclosure::exact(double v) {
    return checked(v, 0.0, 0.0);
}

std::optional<DecimalEnclosure> DecimalEnclosure::exactWhole(__int128 v) {
    if (v > -kWholeBound && v < kWholeBound) {
        // The common case in 64-bit conversions: hi takes 53 bits and lo the rest exactly.
        const auto n = static_cast<std::int64_t>(v);
        const auto hi = static_cast<double>(n);
        return checked(hi, static_cast<double>(n - static_cast<std::int64_t>(hi)), 0.0);
    }
    // hi and lo hold 106 bits; what a wider number keeps beyond them is the radius.
    const auto hi = static_cast<double>(v);
    if (std::fabs(hi) > kWholeLimit) return std::nullopt;
    const __int128 rest = v - static_cast<__int128>(hi);
    const auto lo = static_cast<double>(rest);
    const __int128 left = rest - static_cast<__int128>(lo);
    return checked(hi, lo, static_cast<double>(left < 0 ? -left : left));
}

std::optional<DecimalEnclosure> DecimalEnclosure::ofDouble(double v) {
    if (!std::isfinite(v)) return std::nullopt;
    if (isWhole(v)) {
        if (std::fabs(v) < kWholeExactBelow) return exact(v);
        return checked(v, 0.0, kRelative * std::fabs(v));
    }
    // v = m x 2^e with m whole: a fraction of at most 20 bits has at most 20 decimal digits,
    // all of them printed; a longer one is rounded to a whole number of 10^-20.
    int exponent = 0;
    const double fraction = std::frexp(std::fabs(v), &exponent);
    const auto m = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
    const int e = exponent - 53;
    if (e >= -20) return exact(v);
    const unsigned __int128 units = detail::twentiethsOf(m, e);  // below 2^100
    const auto high = static_cast<double>(static_cast<std::uint64_t>(units >> 52));
    const auto low = static_cast<double>(static_cast<std::uint64_t>(units) & kLow52);
    // 10^-20 as a pair, within 15 x 2^-106 of it: the product stays well inside kRelative.
    static const Pair kTwentieth = dividePairs({1.0, 0.0}, {1e20, 0.0});
    const Pair value = multiplyPairs(twoSum(std::ldexp(high, 52), low), kTwentieth);
    const double sign = v < 0 ? -1.0 : 1.0;
    return checked(sign * value.hi, sign * value.lo, kRelative * std::fabs(value.hi));
}

std::optional<DecimalEnclosure> DecimalEnclosure::ofDecimal(const BigNumber& x) {
    if (x.isZero()) return exact(0.0);
    const double sign = x.sign < 0 ? -1.0 : 1.0;
    // A magnitude of two limbs and an exponent whose power of ten is a double, as most
    // decimals scripts write are: the quotient or product of the two in double-double.
    const auto& limbs = x.magnitude.limbs();
    if (x.magnitude.usedLimbs() <= 2 && limbs[1] < (std::uint64_t{1} << 40) &&
        x.exponent >= -kExactTenPowers && x.exponent <= kExactTenPowers) {
        const Pair m = twoSum(std::ldexp(static_cast<double>(limbs[1]), 64),
                              static_cast<double>(limbs[0] >> 11) * 2048.0);
        const Pair digits = addPairs(m, {static_cast<double>(limbs[0] & 2047), 0.0});
        const Pair power{kTenPowers[x.exponent < 0 ? -x.exponent : x.exponent], 0.0};
        const Pair value =
            x.exponent < 0 ? dividePairs(digits, power) : multiplyPairs(digits, power);
        return checked(sign * value.hi, sign * value.lo, kRelative * std::fabs(value.hi));
    }
    // A longer decimal would cost its exact rounding, and the enclosure of that rounding is
    // too wide to name a double after another operation.
    return std::nullopt;
}

std::optional<DecimalEnclosure> DecimalEnclosure::add(const DecimalEnclosure& a,
                                                      const DecimalEnclosure& b) {
    const Pair s = addPairs({a.hi_, a.lo_}, {b.hi_, b.lo_});
    const double radius = (a.radius_ + b.radius_ + kRelative * (a.magnitude() + b.magnitude()));
    return checked(s.hi, s.lo, radius * kWiden);
}

std::optional<DecimalEnclosure> DecimalEnclosure::subtract(const DecimalEnclosure& a,
                                                           const DecimalEnclosure& b) {
    return add(a, b.negated());
}

std::optional<DecimalEnclosure> DecimalEnclosure::multiply(const DecimalEnclosure& a,
                                                           const DecimalEnclosure& b) {
    const Pair p = multiplyPairs({a.hi_, a.lo_}, {b.hi_, b.lo_});
    const double moved =
        a.magnitude() * b.radius_ + b.magnitude() * a.radius_ + a.radius_ * b.radius_;
    const double radius = moved + kRelative * (std::fabs(p.hi) + std::fabs(p.lo));
    return checked(p.hi, p.lo, radius * kWiden);
}

std::optional<DecimalEnclosure> DecimalEnclosure::divide(const DecimalEnclosure& a,
                                                         const DecimalEnclosure& b) {
    // The least the divisor's magnitude can be; a divisor that may be zero is left to the
    // decimal division, which says so.
    const double least = std::fabs(b.hi_) - std::fabs(b.lo_) - b.radius_ * kWiden;
    if (!(least > 0.0)) return std::nullopt;
    const Pair q = dividePairs({a.hi_, a.lo_}, {b.hi_, b.lo_});
    const double size = std::fabs(q.hi) + std::fabs(q.lo);
    double radius = kRelative * size;
    if (a.radius_ != 0.0 || b.radius_ != 0.0) {
        radius += (a.radius_ + size * b.radius_) * kWiden / least;
    }
    return checked(q.hi, q.lo, radius * kWiden);
}

std::optional<int> DecimalEnclosure::order(const DecimalEnclosure& a, const DecimalEnclosure& b) {
    if (a.radius_ == 0.0 && b.radius_ == 0.0 && a.hi_ == b.hi_ && a.lo_ == b.lo_) return 0;
    const Pair difference = addPairs({a.hi_, a.lo_}, {-b.hi_, -b.lo_});
    const double apart = (a.radius_ + b.radius_ + kRelative * (a.magnitude() + b.magnitude()));
    if (std::fabs(difference.hi) <= apart * kWiden) return std::nullopt;
    return difference.hi > 0.0 ? 1 : -1;
}

std::optional<double> DecimalEnclosure::nearestDouble() const {
    if (hi_ == 0.0) {
        if (radius_ == 0.0) return 0.0;
        return std::nullopt;
    }
    // Every value within the radius rounds to hi_ when it stays short of the midpoints to the
    // neighbouring doubles; one standing on a midpoint is left to the exact rounding. hi_ is
    // a normal double, so its neighbours are one step of its bits away.
    const double size = std::fabs(hi_);
    const auto bits = std::bit_cast<std::uint64_t>(size);
    const double away = (std::bit_cast<double>(bits + 1) - size) / 2;
    const double toward = (size - std::bit_cast<double>(bits - 1)) / 2;
    const double halfUp = hi_ > 0 ? away : toward;
    const double halfDown = hi_ > 0 ? toward : away;
    const double reach = (radius_ + kRelative * std::fabs(hi_)) * kWiden;
    if (lo_ + reach < halfUp && lo_ - reach > -halfDown) return hi_;
    return std::nullopt;
}

}  // namespace numiko
