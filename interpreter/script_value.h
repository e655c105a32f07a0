// The typed value of the script language. Every operand, variable, argument and result is
// one of these; values are plain C++ values with a single owner, copied when a copy is meant.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "numeric/big_integer.h"
#include "numeric/big_number.h"

namespace numiko {

// The type codes double as token kinds of the literals that produce them.
enum class ValueType : std::uint8_t {
    Void = 0,
    Int = 15,
    String = 18,
    Char = 19,
    Double = 28,
    BigInt = 30,
    Float = 31,
};

class ScriptValue {
  public:
    // A string with no text: what an empty value stack or argument list yields.
    ScriptValue() = default;

    static ScriptValue ofInt(int v) { return ScriptValue(Data(std::in_place_index<0>, v)); }
    static ScriptValue ofString(std::string v) {
        return ScriptValue(Data(std::in_place_index<1>, std::move(v)));
    }
    static ScriptValue ofChar(char v) { return ScriptValue(Data(std::in_place_index<2>, v)); }
    static ScriptValue ofDouble(double v) { return ScriptValue(Data(std::in_place_index<3>, v)); }
    static ScriptValue ofBigInt(const BigInteger& v) {
        return ScriptValue(Data(std::in_place_index<4>, v));
    }
    static ScriptValue ofFloat(const BigNumber& v) {
        return ScriptValue(Data(std::in_place_index<5>, v));
    }
    // The zero value of a type (int for codes that name no value type).
    static ScriptValue zeroOf(ValueType type);

    ValueType type() const {
        constexpr ValueType kTypes[] = {ValueType::Int,    ValueType::String, ValueType::Char,
                                        ValueType::Double, ValueType::BigInt, ValueType::Float};
        return kTypes[data_.index()];
    }
    bool is(ValueType t) const { return type() == t; }

    // Field access; the caller checks the type first.
    int asInt() const { return std::get<0>(data_); }
    const std::string& asString() const { return std::get<1>(data_); }
    char asChar() const { return std::get<2>(data_); }
    double asDouble() const { return std::get<3>(data_); }
    const BigInteger& asBigInt() const { return std::get<4>(data_); }
    const BigNumber& asFloat() const { return std::get<5>(data_); }

    int& intRef() { return std::get<0>(data_); }
    std::string& stringRef() { return std::get<1>(data_); }
    char& charRef() { return std::get<2>(data_); }
    double& doubleRef() { return std::get<3>(data_); }
    BigInteger& bigIntRef() { return std::get<4>(data_); }
    BigNumber& floatRef() { return std::get<5>(data_); }

  private:
    using Data = std::variant<int, std::string, char, double, BigInteger, BigNumber>;
    explicit ScriptValue(Data d) : data_(std::move(d)) {}

    Data data_{std::in_place_index<1>};
};

}  // namespace numiko
