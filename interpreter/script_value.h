// The typed value of the script language. Every operand, variable, argument and result is
// one of these; values are plain C++ values with a single owner, copied when a copy is meant.
#pragma once

#include <atomic>
#include <cstdint>
#include <cstring>
#include <new>
#include <string>
#include <string_view>
#include <utility>

#include "numeric/big_integer.h"
#include "numeric/big_number.h"

namespace numiko {

// A text shared by the values that copied it: copying a string value costs no more than
// copying a number, and a text held by one value alone grows in place.
struct SharedText {
    explicit SharedText(std::string t) : text(std::move(t)) {}
    std::string text;
    std::atomic<std::uint32_t> owners{1};
};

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

// Scalars (int, char, double, whole floats) live in the value itself and copy as eight
// bytes; texts and the 1024-bit numbers are owned through a pointer, so that a value stays
// small on the evaluator's deep stack and moves cheaply.
class ScriptValue {
  public:
    // A string with no text: what an empty value stack or argument list yields.
    ScriptValue() : slot_(Slot::String) { pointer_ = nullptr; }
    ScriptValue(const ScriptValue& other) : slot_(other.slot_) {
        if (isScalar()) {
            scalar_ = other.scalar_;
        } else {
            copyOwned(other);
        }
    }
    [[gnu::always_inline]] ScriptValue(ScriptValue&& other) noexcept : slot_(other.slot_) {
        scalar_ = other.scalar_;
        other.slot_ = Slot::Int;  // the pointer, if any, now belongs to this value
    }
    ScriptValue& operator=(const ScriptValue& other) {
        if (this != &other) {
            ScriptValue copy(other);
            *this = std::move(copy);
        }
        return *this;
    }
    [[gnu::always_inline]] ScriptValue& operator=(ScriptValue&& other) noexcept {
        if (this != &other) {
            if (!isScalar() && pointer_ != nullptr) release();
            slot_ = other.slot_;
            scalar_ = other.scalar_;
            other.slot_ = Slot::Int;
        }
        return *this;
    }
    [[gnu::always_inline]] ~ScriptValue() {
        if (!isScalar() && pointer_ != nullptr) release();
    }

    static ScriptValue ofInt(int v) { return ScriptValue(Slot::Int, static_cast<std::int64_t>(v)); }
    static ScriptValue ofString(std::string v);
    static ScriptValue ofChar(char v) {
        return ScriptValue(Slot::Char, static_cast<std::int64_t>(v));
    }
    static ScriptValue ofDouble(double v) {
        std::int64_t bits;
        std::memcpy(&bits, &v, sizeof bits);
        return ScriptValue(Slot::Double, bits);
    }
    static ScriptValue ofBigInt(const BigInteger& v);
    static ScriptValue ofFloat(const BigNumber& v);
    // The float of a whole number (the same value as ofFloat(floatFromInt64(v))).
    static ScriptValue ofWholeFloat(std::int64_t v);
    // The zero value of a type (int for codes that name no value type).
    static ScriptValue zeroOf(ValueType type);

    ValueType type() const {
        static constexpr ValueType kTypes[] = {
            ValueType::Int,    ValueType::Char,   ValueType::Double, ValueType::Float,
            ValueType::String, ValueType::BigInt, ValueType::Float};
        return kTypes[static_cast<int>(slot_)];
    }
    bool is(ValueType t) const { return type() == t; }
    bool isInt() const { return slot_ == Slot::Int; }

    // Field access; the caller checks the type first.
    int asInt() const { return static_cast<int>(scalar_); }
    const std::string& asString() const { return pointer_ ? *text() : emptyText(); }
    char asChar() const { return static_cast<char>(scalar_); }
    double asDouble() const {
        double d;
        std::memcpy(&d, &scalar_, sizeof d);
        return d;
    }
    const BigInteger& asBigInt() const { return *static_cast<const BigInteger*>(pointer_); }
    // A bigint value's number, which it owns alone, to be changed in place.
    BigInteger& bigIntForUpdate() { return *static_cast<BigInteger*>(pointer_); }
    BigNumber asFloat() const;
    // Appends to a string value's text, copying it first while another value shares it.
    void appendText(std::string_view more);
    // Puts a non-empty text in place of a string value's own text when no other value shares
    // it and the new text takes the room a new value's would, so that the bytes counted stay
    // what a new value gives; false, the value unchanged, otherwise. more must not lie in
    // the value's own text.
    bool replaceText(std::string_view more);
    // Whether both are strings holding one and the same text (or both no text), so that
    // their texts are equal without comparing them.
    bool sharesText(const ScriptValue& other) const {
        return slot_ == Slot::String && other.slot_ == Slot::String && pointer_ == other.pointer_;
    }
    // Bytes of texts and 1024-bit numbers created minus those released on the calling
    // thread: what a run's values hold beyond their eight bytes, measured from its start.
    static std::int64_t ownedBytesOnThisThread();
    // A float that is a whole number well inside 64 bits is kept as that number (most
    // values of calculator and script arithmetic); asFloat gives the same BigNumber.
    const std::int64_t* wholeFloat() const {
        return slot_ == Slot::WholeFloat ? &scalar_ : nullptr;
    }
    const BigNumber* decimalFloat() const {
        return slot_ == Slot::Decimal ? static_cast<const BigNumber*>(pointer_) : nullptr;
    }

  private:
    // The scalars first, so that one comparison tells them from the values that own memory.
    enum class Slot : std::uint8_t { Int, Char, Double, WholeFloat, String, BigInt, Decimal };

    ScriptValue(Slot slot, std::int64_t scalar) : slot_(slot) { scalar_ = scalar; }
    ScriptValue(Slot slot, void* owned) : slot_(slot) { pointer_ = owned; }

    bool isScalar() const { return slot_ < Slot::String; }
    const std::string* text() const { return &static_cast<const SharedText*>(pointer_)->text; }
    static const std::string& emptyText();
    void copyOwned(const ScriptValue& other);
    void release() noexcept;

    Slot slot_;
    union {
        std::int64_t scalar_;
        void* pointer_;  // SharedText (null: no text), BigInteger or BigNumber
    };
};

}  // namespace numiko
