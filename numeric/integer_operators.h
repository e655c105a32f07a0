// The BigInteger operators with mixed right operands, used by the interpreter's bigint type
// and by the integer, bitwise and shift operators. A right operand that is not a BigInteger
// becomes one first (doubles and BigNumbers keep the integer part of their absolute value),
// except that * and / with a double, long double or BigNumber run in decimal arithmetic.
#pragma once

#include <concepts>

#include "numeric/big_integer.h"
#include "numeric/big_number.h"

namespace numiko {

// Right operands converted to BigInteger before the operation.
template <typename T>
concept IntegerOperand =
    std::same_as<T, BigInteger> || std::same_as<T, unsigned int> || std::same_as<T, int> ||
    std::same_as<T, double> || std::same_as<T, long double> || std::same_as<T, BigNumber>;
// Right operands that * and / carry out in decimal arithmetic.
template <typename T>
concept DecimalFactor =
    std::same_as<T, double> || std::same_as<T, long double> || std::same_as<T, BigNumber>;

inline const BigInteger& toBigInteger(const BigInteger& v) {
    return v;
}
// An int takes the unsigned value of its bits, as it would passed as unsigned int.
inline BigInteger toBigInteger(int v) {
    return BigInteger::fromU32(static_cast<unsigned>(v));
}
inline BigInteger toBigInteger(unsigned int v) {
    return BigInteger::fromU32(v);
}
inline BigInteger toBigInteger(double v) {
    return BigInteger::fromDouble(v);
}
inline BigInteger toBigInteger(long double v) {
    return BigInteger::fromLongDouble(v);
}
inline BigInteger toBigInteger(const BigNumber& v) {
    return BigInteger::fromBigNumber(v);
}

template <IntegerOperand T>
requires(!std::same_as<T, BigInteger>) BigInteger operator+(const BigInteger& a, const T& b) {
    return BigInteger::add(a, toBigInteger(b));
}
template <IntegerOperand T>
requires(!std::same_as<T, BigInteger>) BigInteger operator-(const BigInteger& a, const T& b) {
    return BigInteger::subtract(a, toBigInteger(b));
}
template <IntegerOperand T>
requires(!std::same_as<T, BigInteger>) BigInteger& operator+=(BigInteger& a, const T& b) {
    return a += toBigInteger(b);
}
template <IntegerOperand T>
requires(!std::same_as<T, BigInteger>) BigInteger& operator-=(BigInteger& a, const T& b) {
    return a -= toBigInteger(b);
}

template <typename T>
requires std::same_as<T, unsigned int> || std::same_as<T, int> BigInteger
operator*(const BigInteger& a, T b) {
    return BigInteger::multiply(a, toBigInteger(b));
}
template <typename T>
requires std::same_as<T, unsigned int> || std::same_as<T, int> BigInteger
operator/(const BigInteger& a, T b) {
    return BigInteger::divide(a, toBigInteger(b));
}
template <typename T>
requires std::same_as<T, unsigned int> || std::same_as<T, int> BigInteger& operator*=(BigInteger& a,
                                                                                      T b) {
    return a *= toBigInteger(b);
}
template <typename T>
requires std::same_as<T, unsigned int> || std::same_as<T, int> BigInteger& operator/=(BigInteger& a,
                                                                                      T b) {
    return a /= toBigInteger(b);
}

// Decimal products and quotients: the new value is a BigNumber; the compound form keeps the
// integer part of it.
template <DecimalFactor T>
BigNumber operator*(const BigInteger& a, const T& b) {
    return BigNumber::fromBigInteger(a) * b;
}
template <DecimalFactor T>
BigNumber operator/(const BigInteger& a, const T& b) {
    return BigNumber::fromBigInteger(a) / b;
}
template <DecimalFactor T>
BigInteger& operator*=(BigInteger& a, const T& b) {
    return a = BigInteger::fromBigNumber(a * b);
}
template <DecimalFactor T>
BigInteger& operator/=(BigInteger& a, const T& b) {
    return a = BigInteger::fromBigNumber(a / b);
}

template <IntegerOperand T>
requires(!std::same_as<T, BigInteger>) BigInteger operator%(const BigInteger& a, const T& b) {
    return a % toBigInteger(b);
}
template <IntegerOperand T>
requires(!std::same_as<T, BigInteger>) BigInteger& operator%=(BigInteger& a, const T& b) {
    return a %= toBigInteger(b);
}

template <typename T>
requires std::same_as<T, unsigned int> || std::same_as<T, int> BigInteger
operator&(const BigInteger& a, T b) {
    return a & toBigInteger(b);
}
template <typename T>
requires std::same_as<T, unsigned int> || std::same_as<T, int> BigInteger
operator|(const BigInteger& a, T b) {
    return a | toBigInteger(b);
}
template <typename T>
requires std::same_as<T, unsigned int> || std::same_as<T, int> BigInteger
operator^(const BigInteger& a, T b) {
    return a ^ toBigInteger(b);
}
template <typename T>
requires std::same_as<T, unsigned int> || std::same_as<T, int> BigInteger& operator&=(BigInteger& a,
                                                                                      T b) {
    return a &= toBigInteger(b);
}
template <typename T>
requires std::same_as<T, unsigned int> || std::same_as<T, int> BigInteger& operator|=(BigInteger& a,
                                                                                      T b) {
    return a |= toBigInteger(b);
}
template <typename T>
requires std::same_as<T, unsigned int> || std::same_as<T, int> BigInteger& operator^=(BigInteger& a,
                                                                                      T b) {
    return a ^= toBigInteger(b);
}

// Unsigned comparison after converting the right operand.
template <IntegerOperand T>
requires(!std::same_as<T, BigInteger>) bool operator==(const BigInteger& a, const T& b) {
    return a == toBigInteger(b);
}
template <IntegerOperand T>
requires(!std::same_as<T, BigInteger>) bool operator!=(const BigInteger& a, const T& b) {
    return !(a == toBigInteger(b));
}
template <IntegerOperand T>
requires(!std::same_as<T, BigInteger>) bool operator<(const BigInteger& a, const T& b) {
    return a < toBigInteger(b);
}
template <IntegerOperand T>
requires(!std::same_as<T, BigInteger>) bool operator<=(const BigInteger& a, const T& b) {
    return a <= toBigInteger(b);
}
template <IntegerOperand T>
requires(!std::same_as<T, BigInteger>) bool operator>(const BigInteger& a, const T& b) {
    return a > toBigInteger(b);
}
template <IntegerOperand T>
requires(!std::same_as<T, BigInteger>) bool operator>=(const BigInteger& a, const T& b) {
    return a >= toBigInteger(b);
}

}  // namespace numiko
