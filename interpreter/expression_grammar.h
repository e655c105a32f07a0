// How the expression evaluator groups tokens: the binary levels, the bounds that make + - and
// * / % group to the left, and which tokens are operands or end one. Shared by the evaluator
// that reads the text and by the compiler of forms, which must read it the same way.
#pragma once

#include "interpreter/token.h"

namespace numiko::grammar {

// Bounds passed down with the right operands of + -, * / % and prefix operators.
inline constexpr int kAdditiveBound = 4;
inline constexpr int kMultiplicativeBound = 3;
inline constexpr int kPrefixBound = 2;

// Binary levels from the loosest; the shift level is followed by the additive level.
inline constexpr TokenKind kLevelKinds[] = {
    TokenKind::LogicalOr, TokenKind::LogicalAnd, TokenKind::BitOr,      TokenKind::BitXor,
    TokenKind::BitAnd,    TokenKind::Equality,   TokenKind::Relational, TokenKind::Shift,
};
inline constexpr int kShiftLevel = 7;

// Whether a bound stops the level whose bound is limit.
inline bool stopsAt(int bound, int limit) {
    return bound >= 0 && bound <= limit;
}

// The binary level an operator token belongs to, or -1.
inline int levelOf(TokenKind kind) {
    for (int level = 0; level <= kShiftLevel; ++level) {
        if (kLevelKinds[level] == kind) return level;
    }
    return -1;
}

inline bool endsOperand(const Token& t) {
    return t.is(TokenKind::Parenthesis, ')') || t.is(TokenKind::Semicolon) ||
           t.is(TokenKind::Comma) || t.is(TokenKind::Bracket, ']') ||
           t.is(TokenKind::Conditional, ':');
}

inline bool isOperand(const Token& t) {
    return t.isLiteral() || t.is(TokenKind::Word);
}

}  // namespace numiko::grammar
