#include "interpreter/script_value.h"

#include <type_traits>

#include "interpreter/small_decimal.h"

namespace numiko {

static_assert(std::is_trivially_copyable_v<BigInteger> && std::is_trivially_copyable_v<BigNumber>,
              "ScriptValue copies numbers by their bytes");

void ScriptValue::copyText(const ScriptValue& other) {
    new (storage_) std::string(other.asString());
}

void ScriptValue::moveText(ScriptValue& other) noexcept {
    new (storage_) std::string(std::move(other.text()));
}

void ScriptValue::assignSlow(const ScriptValue& other) {
    ScriptValue copy(other);
    moveAssignSlow(copy);
}

void ScriptValue::moveAssignSlow(ScriptValue& other) noexcept {
    destroy();
    slot_ = other.slot_;
    if (slot_ == Slot::String) {
        moveText(other);
    } else {
        copyPayload(other);
    }
}

void ScriptValue::destroyText() noexcept {
    text().~basic_string();
}

ScriptValue ScriptValue::ofFloat(const BigNumber& v) {
    if (auto whole = compactWhole(v)) return ScriptValue(Slot::WholeFloat, *whole);
    return ScriptValue(Slot::Decimal, v);
}

ScriptValue ScriptValue::ofWholeFloat(std::int64_t v) {
    constexpr std::int64_t kLimit = std::int64_t{1} << 62;
    if (v > -kLimit && v < kLimit) return ScriptValue(Slot::WholeFloat, v);
    return ofFloat(floatFromInt64(v));
}

BigNumber ScriptValue::asFloat() const {
    if (const std::int64_t* whole = wholeFloat()) return floatFromInt64(*whole);
    return as<BigNumber>();
}

ScriptValue ScriptValue::zeroOf(ValueType type) {
    switch (type) {
        case ValueType::String:
            return ofString({});
        case ValueType::Char:
            return ofChar('\0');
        case ValueType::Double:
            return ofDouble(0.0);
        case ValueType::BigInt:
            return ofBigInt(BigInteger());
        case ValueType::Float:
            return ofWholeFloat(0);
        default:
            return ofInt(0);
    }
}

}  // namespace numiko
