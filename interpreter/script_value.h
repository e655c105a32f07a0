// The typed value of the script language. Every operand, variable, argument and result is
// one of these; values are plain C++ values with a single owner, copied when a copy is meant.
#pragma once

#include <cstdint>
#include <cstring>
#include <new>
#include <string>
#include <string_view>
#include <utility>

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
    ScriptValue() { new (storage_) std::string(); }
    ScriptValue(const ScriptValue& other) : slot_(other.slot_) {
        if (slot_ == Slot::String) {
            copyText(other);
        } else {
            copyPayload(other);
        }
    }
    ScriptValue(ScriptValue&& other) noexcept : slot_(other.slot_) {
        if (slot_ == Slot::String) {
            moveText(other);
        } else {
            copyPayload(other);
        }
    }
    ScriptValue& operator=(const ScriptValue& other) {
        if (slot_ != Slot::String && other.slot_ != Slot::String) {
            slot_ = other.slot_;
            copyPayload(other);
        } else if (this != &other) {
            assignSlow(other);
        }
        return *this;
    }
    ScriptValue& operator=(ScriptValue&& other) noexcept {
        if (slot_ != Slot::String && other.slot_ != Slot::String) {
            slot_ = other.slot_;
            copyPayload(other);
        } else if (this != &other) {
            moveAssignSlow(other);
        }
        return *this;
    }
    ~ScriptValue() { destroy(); }

    static ScriptValue ofInt(int v) { return ScriptValue(Slot::Int, v); }
    static ScriptValue ofString(std::string v) {
        ScriptValue value;
        value.text() = std::move(v);
        return value;
    }
    static ScriptValue ofChar(char v) { return ScriptValue(Slot::Char, v); }
    static ScriptValue ofDouble(double v) { return ScriptValue(Slot::Double, v); }
    static ScriptValue ofBigInt(const BigInteger& v) { return ScriptValue(Slot::BigInt, v); }
    static ScriptValue ofFloat(const BigNumber& v);
    // The float of a whole number (the same value as ofFloat(floatFromInt64(v))).
    static ScriptValue ofWholeFloat(std::int64_t v);
    // The zero value of a type (int for codes that name no value type).
    static ScriptValue zeroOf(ValueType type);

    ValueType type() const {
        constexpr ValueType kTypes[] = {ValueType::Int,    ValueType::String, ValueType::Char,
                                        ValueType::Double, ValueType::BigInt, ValueType::Float,
                                        ValueType::Float};
        return kTypes[static_cast<int>(slot_)];
    }
    bool is(ValueType t) const { return type() == t; }

    // Field access; the caller checks the type first.
    int asInt() const { return as<int>(); }
    const std::string& asString() const { return as<std::string>(); }
    char asChar() const { return as<char>(); }
    double asDouble() const { return as<double>(); }
    const BigInteger& asBigInt() const { return as<BigInteger>(); }
    BigNumber asFloat() const;
    // A float that is a whole number well inside 64 bits is kept as that number (most
    // values of calculator and script arithmetic); asFloat gives the same BigNumber.
    const std::int64_t* wholeFloat() const {
        return slot_ == Slot::WholeFloat ? &as<std::int64_t>() : nullptr;
    }
    const BigNumber* decimalFloat() const {
        return slot_ == Slot::Decimal ? &as<BigNumber>() : nullptr;
    }

  private:
    enum class Slot : std::uint8_t { Int, String, Char, Double, BigInt, Decimal, WholeFloat };

    template <typename T>
    ScriptValue(Slot slot, const T& v) : slot_(slot) {
        if constexpr (sizeof(T) < sizeof(std::int64_t))
            std::memset(storage_, 0, sizeof(std::int64_t));
        new (storage_) T(v);
    }
    template <typename T>
    const T& as() const {
        return *std::launder(reinterpret_cast<const T*>(storage_));
    }
    std::string& text() { return *std::launder(reinterpret_cast<std::string*>(storage_)); }

    // Everything but the text is trivially copyable; each case copies a fixed size so that
    // the common scalar case is a single eight-byte move.
    void copyPayload(const ScriptValue& other) {
        switch (slot_) {
            case Slot::BigInt:
                std::memcpy(storage_, other.storage_, sizeof(BigInteger));
                break;
            case Slot::Decimal:
                std::memcpy(storage_, other.storage_, sizeof(BigNumber));
                break;
            default:
                std::memcpy(storage_, other.storage_, sizeof(std::int64_t));
                break;
        }
    }
    // The text cases, kept out of line so that the scalar cases above stay small.
    void copyText(const ScriptValue& other);
    void moveText(ScriptValue& other) noexcept;
    void assignSlow(const ScriptValue& other);
    void moveAssignSlow(ScriptValue& other) noexcept;
    void destroy() {
        if (slot_ == Slot::String) destroyText();
    }
    void destroyText() noexcept;

    static constexpr std::size_t kStorage = sizeof(BigNumber) > sizeof(std::string)
                                                ? sizeof(BigNumber)
                                                : sizeof(std::string);
    Slot slot_ = Slot::String;
    alignas(BigNumber) alignas(std::string) unsigned char storage_[kStorage];
};

}  // namespace numiko
