// The one number type of Numiko: an exact decimal, sign x magnitude x 10^exponent.
//
// Sums, aligned operands, products and widened dividends stay within 307 digits so that
// they fit the 1024-bit magnitude; stored and printed values keep 153 significant digits.
// Digits that do not fit are truncated, never rounded. The exponent is 16 bits: a result above its
// range raises NumberOutOfRange, one below it loses the digits that do not fit. A zero is never
// negative.
#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

#include "numeric/big_integer.h"

namespace numiko {

class BigNumber {
  public:
    BigInteger magnitude;       // non-negative digits
    std::int16_t exponent = 0;  // value = sign x magnitude x 10^exponent
    std::int8_t sign = 1;       // +1 or -1

    BigNumber() = default;  // zero
    explicit BigNumber(std::string_view text) { *this = parse(text); }

    // Process-wide digit limits: digits of 2^1024 - 1, less one, and of 2^512 - 1, less one.
    static int maxDigits();   // 308
    static int halfDigits();  // 154

    static BigNumber fromInt(int v);                       // as its "%d" text
    static BigNumber fromDouble(double v);                 // as its "%.20lf" text
    static BigNumber fromLongDouble(long double v);        // as its "%.20Lf" text
    // The double nearest to the value as toText shows it, half to even: an infinity past the
    // largest double, a zero of x's sign below half the smallest.
    static double toDouble(const BigNumber& x);
    static BigNumber fromBigInteger(const BigInteger& v);  // unsigned decimal text

    // The decimal reader behind every conversion: ignores what is not a digit, keeps 128
    // significant digits, and makes the value negative if the text holds a "-" anywhere.
    static BigNumber parse(std::string_view text);
    // The same reader for radix 2, 8, 10 or 16 (other radices read as 10).
    static BigNumber parseRadix(std::string_view text, int radix);
    // Plain decimal text: "12." for twelve, "0.05", "1200" for 12 x 10^2.
    static std::string toText(const BigNumber& x);
    // Text in radix 2, 8, 10 or 16 (others write as 10). Radix 10 writes every digit of the
    // value; the others write the integer part of the magnitude. maxFraction >= 0 cuts the
    // fraction after that many characters; negative means no limit.
    static std::string format(const BigNumber& x, int radix, int maxFraction);

    // Internal steps shared by the arithmetic.
    static int digitCount(const BigInteger& v);  // 0 for zero
    static BigInteger powerOfTen(int n);         // 10^n modulo 2^1024 (1 for n <= 0)
    static void normalize(BigNumber& x);         // trailing decimal zeros into the exponent
    static void limitDigits(BigNumber& x);       // at most 153 significant digits
    static void widen(BigNumber& x);             // magnitude scaled up to 307 digits

    bool isZero() const { return magnitude.isZero(); }
    // (integer part of |x|) modulo divisor, exact for every x in range, however large:
    // DivisionByZero for a zero divisor, NumberOutOfRange for one too wide to step with.
    static BigInteger wholeRemainder(const BigNumber& x, const BigInteger& divisor);

    // Core operations.
    static BigNumber add(const BigNumber& a, const BigNumber& b);
    static BigNumber subtract(const BigNumber& a, const BigNumber& b);
    static BigNumber multiply(const BigNumber& a, const BigNumber& b);
    static BigNumber divide(const BigNumber& a, const BigNumber& b);  // throws DivisionByZero
    static bool equal(const BigNumber& a, const BigNumber& b);
    // Order of a and b (-1, 0 or +1) as their aligned copies compare.
    static int compare(const BigNumber& a, const BigNumber& b);
    static bool less(const BigNumber& a, const BigNumber& b) { return compare(a, b) < 0; }
    static bool lessOrEqual(const BigNumber& a, const BigNumber& b) { return compare(a, b) <= 0; }

    BigNumber& operator++();
    BigNumber& operator--();
    BigNumber operator++(int);
    BigNumber operator--(int);
};

// Arithmetic and comparison families: the right operand may be a BigNumber, a BigInteger, an
// int, a double or a long double; the others are converted with the from* readers first.
template <typename T>
concept DecimalOperand = std::same_as<T, BigNumber> || std::same_as<T, BigInteger> ||
    std::same_as<T, int> || std::same_as<T, double> || std::same_as<T, long double>;

inline const BigNumber& toBigNumber(const BigNumber& v) {
    return v;
}
inline BigNumber toBigNumber(const BigInteger& v) {
    return BigNumber::fromBigInteger(v);
}
inline BigNumber toBigNumber(int v) {
    return BigNumber::fromInt(v);
}
inline BigNumber toBigNumber(double v) {
    return BigNumber::fromDouble(v);
}
inline BigNumber toBigNumber(long double v) {
    return BigNumber::fromLongDouble(v);
}

template <DecimalOperand T>
BigNumber operator+(const BigNumber& a, const T& b) {
    return BigNumber::add(a, toBigNumber(b));
}
template <DecimalOperand T>
BigNumber operator-(const BigNumber& a, const T& b) {
    return BigNumber::subtract(a, toBigNumber(b));
}
template <DecimalOperand T>
BigNumber operator*(const BigNumber& a, const T& b) {
    return BigNumber::multiply(a, toBigNumber(b));
}
template <DecimalOperand T>
BigNumber operator/(const BigNumber& a, const T& b) {
    return BigNumber::divide(a, toBigNumber(b));
}
template <DecimalOperand T>
BigNumber& operator+=(BigNumber& a, const T& b) {
    return a = a + b;
}
template <DecimalOperand T>
BigNumber& operator-=(BigNumber& a, const T& b) {
    return a = a - b;
}
template <DecimalOperand T>
BigNumber& operator*=(BigNumber& a, const T& b) {
    return a = a * b;
}
template <DecimalOperand T>
BigNumber& operator/=(BigNumber& a, const T& b) {
    return a = a / b;
}
template <DecimalOperand T>
bool operator==(const BigNumber& a, const T& b) {
    return BigNumber::equal(a, toBigNumber(b));
}
template <DecimalOperand T>
bool operator!=(const BigNumber& a, const T& b) {
    return !BigNumber::equal(a, toBigNumber(b));
}
template <DecimalOperand T>
bool operator<(const BigNumber& a, const T& b) {
    return BigNumber::less(a, toBigNumber(b));
}
template <DecimalOperand T>
bool operator<=(const BigNumber& a, const T& b) {
    return BigNumber::lessOrEqual(a, toBigNumber(b));
}
template <DecimalOperand T>
bool operator>(const BigNumber& a, const T& b) {
    return BigNumber::less(toBigNumber(b), a);
}
template <DecimalOperand T>
bool operator>=(const BigNumber& a, const T& b) {
    return BigNumber::lessOrEqual(toBigNumber(b), a);
}

}  // namespace numiko

#include "numeric/decimal_order.h"
