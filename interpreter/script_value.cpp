#include "interpreter/script_value.h"

#include "interpreter/small_decimal.h"

namespace numiko {

ScriptValue ScriptValue::ofString(std::string v) {
    if (v.empty()) return ScriptValue();
    return ScriptValue(Slot::String, static_cast<void*>(new std::string(std::move(v))));
}

ScriptValue ScriptValue::ofBigInt(const BigInteger& v) {
    return ScriptValue(Slot::BigInt, static_cast<void*>(new BigInteger(v)));
}

ScriptValue ScriptValue::ofFloat(const BigNumber& v) {
    if (auto whole = compactWhole(v)) return ScriptValue(Slot::WholeFloat, *whole);
    return ScriptValue(Slot::Decimal, static_cast<void*>(new BigNumber(v)));
}

ScriptValue ScriptValue::ofWholeFloat(std::int64_t v) {
    if (v > -kSmallWholeLimit && v < kSmallWholeLimit) return ScriptValue(Slot::WholeFloat, v);
    return ofFloat(floatFromInt64(v));
}

BigNumber ScriptValue::asFloat() const {
    if (const std::int64_t* whole = wholeFloat()) return floatFromInt64(*whole);
    return *decimalFloat();
}

const std::string& ScriptValue::emptyText() {
    static const std::string empty;
    return empty;
}

void ScriptValue::copyOwned(const ScriptValue& other) {
    switch (slot_) {
        case Slot::String:
            pointer_ = other.pointer_ ? new std::string(*other.text()) : nullptr;
            break;
        case Slot::BigInt:
            pointer_ = new BigInteger(other.asBigInt());
            break;
        default:
            pointer_ = new BigNumber(*other.decimalFloat());
            break;
    }
}

void ScriptValue::release() noexcept {
    switch (slot_) {
        case Slot::String:
            delete text();
            break;
        case Slot::BigInt:
            delete static_cast<BigInteger*>(pointer_);
            break;
        default:
            delete static_cast<BigNumber*>(pointer_);
            break;
    }
}

ScriptValue ScriptValue::zeroOf(ValueType type) {
    switch (type) {
        case ValueType::String:
            return ScriptValue();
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
