#include "interpreter/token.h"

namespace numiko {

std::optional<ValueType> declaredType(Keyword k) {
    switch (k) {
        case Keyword::Void:
            return ValueType::Void;
        case Keyword::Int:
            return ValueType::Int;
        case Keyword::Char:
            return ValueType::Char;
        case Keyword::String:
            return ValueType::String;
        case Keyword::Float:
            return ValueType::Float;
        case Keyword::Double:
            return ValueType::Double;
        case Keyword::Bigint:
            return ValueType::BigInt;
        default:
            return std::nullopt;
    }
}

bool Token::isLiteral() const {
    TokenKind k = kind();
    return k == TokenKind::IntegerLiteral || k == TokenKind::DecimalLiteral ||
           k == TokenKind::StringLiteral || k == TokenKind::CharLiteral;
}

}  // namespace numiko
