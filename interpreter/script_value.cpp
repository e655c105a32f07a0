#include "interpreter/script_value.h"

namespace numiko {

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
            return ofFloat(BigNumber());
        default:
            return ofInt(0);
    }
}

}  // namespace numiko
