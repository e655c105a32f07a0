// Tokens of the script language. The interpreter reads them straight from the program text;
// kinds 15, 18, 19 and 31 are also the type codes of the values their literals make.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "interpreter/script_value.h"

namespace numiko {

struct FunctionEntry;

enum class TokenKind : std::uint8_t {
    Brace = 1,           // { }
    PrefixOperator = 2,  // ! ~ ++ --
    Multiplicative = 3,  // * / %
    Additive = 4,        // + -
    Shift = 5,           // << >>
    Relational = 6,      // < > <= >=
    Equality = 7,        // == !=
    BitAnd = 8,          // &
    BitXor = 9,          // ^
    BitOr = 10,          // |
    LogicalAnd = 11,     // &&
    LogicalOr = 12,      // ||
    Conditional = 13,    // ? :
    CompoundAssignment = 14,
    IntegerLiteral = 15,
    Unknown = 16,  // a character that starts no token, taken alone
    Assignment = 17,
    StringLiteral = 18,
    CharLiteral = 19,
    Keyword = 20,
    FunctionName = 21,  // a function defined in the program
    Word = 22,
    Parenthesis = 23,
    Comma = 24,
    Semicolon = 25,
    BuiltinName = 26,
    Bracket = 27,
    Member = 29,  // the word after a "."
    DecimalLiteral = 31,
    End = 99,
};

enum class Keyword : std::uint8_t {
    None,
    Void,
    Int,
    Char,
    String,
    Float,
    Double,
    Bigint,
    If,
    Else,
    For,
    Return,
    Break,
    While,
    Continue,
};

// The value type a type keyword declares (Void for "void", nullopt for other keywords).
std::optional<ValueType> declaredType(Keyword k);

// What the lexer learnt about the token at one text position; kept for the whole run so
// that text passed over again (loop bodies, function bodies) is not scanned again.
struct TokenInfo {
    TokenKind kind = TokenKind::End;
    Keyword keyword = Keyword::None;
    std::size_t start = 0;  // first character of the token
    std::size_t end = 0;    // just past it
    std::string text;
    std::uint32_t nameId = 0;  // words: the interned name

    // Learnt on first use and kept for the run:
    mutable std::optional<ScriptValue> literal;  // literals: the value
    mutable std::int8_t binaryOp = -1;           // operators: the operation
    // Words: the variable found last time, valid while no variable was added since
    // (generation) and the same call is running (scope).
    mutable std::uint64_t variableGeneration = ~std::uint64_t{0};
    mutable std::uint32_t variableScope = 0;
    mutable ScriptValue* variable = nullptr;
    mutable const FunctionEntry* function = nullptr;  // function names: the entry
    mutable std::size_t blockEnd = 0;                 // "{": just past its matching "}"
};

class Token {
  public:
    Token() = default;
    explicit Token(const TokenInfo* info) : info_(info) {}

    TokenKind kind() const { return info_ ? info_->kind : TokenKind::End; }
    std::string_view text() const { return info_ ? std::string_view(info_->text) : ""; }
    Keyword keyword() const { return info_ ? info_->keyword : Keyword::None; }
    std::size_t start() const { return info_ ? info_->start : 0; }
    std::size_t end() const { return info_ ? info_->end : 0; }
    std::uint32_t nameId() const { return info_ ? info_->nameId : 0; }
    const TokenInfo* info() const { return info_; }

    bool is(TokenKind k) const { return kind() == k; }
    bool is(TokenKind k, std::string_view t) const { return kind() == k && text() == t; }
    // A one-character token such as "(" or "[".
    bool is(TokenKind k, char c) const {
        return kind() == k && info_->text.size() == 1 && info_->text[0] == c;
    }
    bool isLiteral() const;

  private:
    const TokenInfo* info_ = nullptr;
};

}  // namespace numiko
