// Tokens of the script language. The interpreter reads them straight from the program text;
// kinds 15, 18, 19 and 31 are also the type codes of the values their literals make.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "interpreter/script_value.h"

namespace numiko {

enum class TokenKind : std::uint8_t {
    Unread = 0,          // the lexer's own: a position not read yet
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
    Gap = 100,  // the lexer's own: space or a comment before a token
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

// What the lexer found at one text position, eight bytes for every character of the text so
// that text passed over again (loop bodies, function bodies) is not scanned again. The
// token's start is its position; its text is usually the source text from there.
struct TokenInfo {
    TokenKind kind = TokenKind::Unread;
    // Keywords: the Keyword. Literals and member names: a TextForm and the literal flags.
    // Other tokens of one character: the character.
    mutable std::uint8_t code = 0;
    // end - start, or kLongToken when the end is kept in the store (and while unread).
    std::uint16_t length = kLongToken;
    // Words: the interned name. Binary operators: 1 + the operation. Gaps: the position of
    // the token that follows. Learnt on first use and kept for the run: "{": just past its
    // matching "}"; integer literals: the value; other literals: 1 + the index of the kept
    // value. Texts kept in the store: their index.
    mutable std::uint32_t aux = 0;

    static constexpr std::uint16_t kLongToken = 0xFFFF;
};

// Where the text of a literal or member name lies relative to the token.
enum class TextForm : std::uint8_t {
    Source = 0,        // the token itself
    AfterFirst = 1,    // past the first character (".length", an unclosed quote)
    InsideQuotes = 2,  // without the first and the last character
    AfterPrefix = 3,   // past "0x"
    Kept = 4,          // differs from the source ("0.5" for ".5"): kept in the store
};
constexpr std::uint8_t kTextFormMask = 0x07;
constexpr std::uint8_t kLiteralSeen = 0x40;  // a literal evaluated once
constexpr std::uint8_t kLiteralKept = 0x80;  // its value is in aux or the lexer

// The per-position records of one program text and the few ends and texts that do not fit
// in a record. The lexer fills it; a token finds its text through the two records before
// the first position, which hold the store's address and the text's.
class TokenStore {
  public:
    TokenStore() = default;
    TokenStore(const TokenStore&) = delete;
    TokenStore& operator=(const TokenStore&) = delete;

    std::string_view source() const { return source_; }
    // One record per text position and one for the end; kept until the next reset.
    void reset(std::string_view source);
    void release();
    TokenInfo* records() { return records_.data() + kHeader; }
    std::size_t positions() const { return positions_; }

    // Ends and texts that are not plain source spans.
    std::size_t longEnd(std::size_t start) const;
    std::string_view ownText(const TokenInfo& record, std::size_t start, std::size_t end) const;
    void keepEnd(std::size_t start, std::size_t end);
    // Keeps a text (without NUL characters) and returns its index.
    std::uint32_t keepText(std::string_view text);
    std::size_t bytes() const;

    static const TokenStore& of(const TokenInfo* record, std::size_t start) {
        return *static_cast<const TokenStore*>(header(record, start, 0));
    }
    static const char* sourceOf(const TokenInfo* record, std::size_t start) {
        return static_cast<const char*>(header(record, start, 1));
    }

  private:
    static constexpr std::size_t kHeader = 2;
    static_assert(sizeof(TokenInfo) == sizeof(void*));
    static const void* header(const TokenInfo* record, std::size_t start, std::size_t slot) {
        const void* p;
        std::memcpy(&p, record - start - kHeader + slot, sizeof p);
        return p;
    }

    std::string_view source_;
    std::vector<TokenInfo> records_;
    std::size_t positions_ = 0;
    std::unordered_map<std::uint32_t, std::uint32_t> longEnds_;  // start -> end
    // Texts that differ from the source, by the index in their record's aux; in blocks
    // that never move.
    std::vector<const char*> keptTexts_;
    std::vector<std::unique_ptr<char[]>> textBlocks_;
    std::size_t blockUsed_ = 0;
    std::size_t blockSize_ = 0;
    std::size_t blockBytes_ = 0;
};

class Token {
  public:
    Token() = default;
    Token(const TokenInfo* info, std::size_t start) : info_(info), start_(start) {}

    TokenKind kind() const { return info_ ? info_->kind : TokenKind::End; }
    std::string_view text() const {
        if (!info_) return "";
        if (info_->length != TokenInfo::kLongToken && !hasOwnText(info_->kind)) {
            return {TokenStore::sourceOf(info_, start_) + start_, info_->length};
        }
        return ownText();
    }
    Keyword keyword() const {
        return kind() == TokenKind::Keyword ? static_cast<Keyword>(info_->code) : Keyword::None;
    }
    std::size_t start() const { return start_; }
    std::size_t end() const {
        if (!info_) return 0;
        return info_->length != TokenInfo::kLongToken
                   ? start_ + info_->length
                   : TokenStore::of(info_, start_).longEnd(start_);
    }
    std::uint32_t nameId() const { return isWord(kind()) ? info_->aux : 0; }
    const TokenInfo* info() const { return info_; }

    bool is(TokenKind k) const { return kind() == k; }
    bool is(TokenKind k, std::string_view t) const { return kind() == k && text() == t; }
    // A one-character token such as "(" or "[".
    bool is(TokenKind k, char c) const {
        if (kind() != k) return false;
        if (carriesCharacter(k)) return c != '\0' && info_->code == static_cast<std::uint8_t>(c);
        std::string_view t = text();
        return t.size() == 1 && t[0] == c;
    }
    bool isLiteral() const;

    static constexpr bool isWord(TokenKind k) {
        return k == TokenKind::Word || k == TokenKind::Keyword || k == TokenKind::FunctionName ||
               k == TokenKind::BuiltinName;
    }
    // Literals and member names, whose text is not the whole token.
    static constexpr bool hasOwnText(TokenKind k) {
        return k == TokenKind::IntegerLiteral || k == TokenKind::DecimalLiteral ||
               k == TokenKind::StringLiteral || k == TokenKind::CharLiteral ||
               k == TokenKind::Member;
    }
    // Kinds whose record holds the character of a one-character token.
    static constexpr bool carriesCharacter(TokenKind k) {
        return !isWord(k) && !hasOwnText(k) && k != TokenKind::End;
    }

  private:
    std::string_view ownText() const;

    const TokenInfo* info_ = nullptr;
    std::size_t start_ = 0;
};

}  // namespace numiko
