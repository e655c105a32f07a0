// The lexer reads one token at a cursor into the program text and moves the cursor past it.
// Nothing builds a token list: every routine re-reads the text, so the lexer keeps what it
// found at each position and answers a second visit from there.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "interpreter/token.h"

namespace numiko {

class BuiltinLibrary;
class NameTable;
struct FunctionEntry;

// What the interpreter learnt about a name, kept with the tokens: the variable found last
// time, valid while no variable was added since (generation) and the same call is running
// (scope), and the function the name calls.
struct NameCache {
    std::uint64_t variableGeneration = ~std::uint64_t{0};
    std::uint32_t variableScope = 0;
    ScriptValue* variable = nullptr;
    const FunctionEntry* function = nullptr;
};

struct LexerSettings {
    int radix = 10;
    bool numbersAreDecimal = false;
};

class Lexer {
  public:
    // isFunction tells whether an interned word names a function of the program.
    using FunctionTest = bool (*)(const void* context, std::uint32_t nameId);

    Lexer(NameTable& names, const BuiltinLibrary& builtins, FunctionTest isFunction,
          const void* context)
        : names_(names), builtins_(builtins), isFunction_(isFunction), context_(context) {}

    // A new program text; forgets everything read before.
    void reset(std::string_view text, LexerSettings settings);
    // Forgets the tokens read so far (the classification of function names may change).
    void forget();
    void release();

    Token next(std::size_t& cursor) {
        // Text passed over again (loops, calls) is answered from what was found before.
        if (cursor < store_.positions()) {
            std::size_t start = cursor;
            const TokenInfo* known = store_.records() + start;
            if (known->kind == TokenKind::Gap) {
                start = known->aux;
                known = store_.records() + start;
            }
            // Unread positions and long tokens have no length in their record.
            if (known->length != TokenInfo::kLongToken) {
                cursor = start + known->length;
                return Token(known, start);
            }
        }
        return scanAt(cursor);
    }
    Token peek(std::size_t cursor) { return next(cursor); }
    // Moves the cursor back to where the token began.
    static void putBack(const Token& token, std::size_t& cursor) { cursor = token.start(); }

    bool isRadixDigit(char c) const;
    std::string_view text() const { return store_.source(); }
    const LexerSettings& settings() const { return settings_; }

    // Learnt on first use and kept while the tokens are. "{": just past its "}", or 0.
    static std::size_t blockEnd(const Token& open) { return open.info()->aux; }
    static void setBlockEnd(const Token& open, std::size_t end) {
        open.info()->aux = static_cast<std::uint32_t>(end);
    }
    // A literal's value kept from an earlier visit.
    std::optional<ScriptValue> literal(const Token& t) const {
        const TokenInfo& info = *t.info();
        if (!(info.code & kLiteralKept)) return std::nullopt;
        if (info.kind == TokenKind::IntegerLiteral) {
            return ScriptValue::ofInt(static_cast<int>(info.aux));
        }
        return literals_[info.aux - 1];
    }
    // Keeps an integer's value at once and another literal's from its second visit on, so
    // that text read once keeps nothing.
    void keepLiteral(const Token& t, const ScriptValue& value);
    // Words: what the interpreter learnt about their name.
    NameCache& nameCache(const Token& word) { return nameCaches_[word.nameId()]; }

    // What the token records and everything kept with them take.
    std::size_t cacheBytes() const;
    // What the token records of a text of this size take at the least.
    static constexpr std::size_t recordBytesFor(std::size_t textSize) {
        return (textSize + 3) * sizeof(TokenInfo);
    }
    // Positions are 32 bits wide: a longer text is refused with std::length_error.
    static constexpr std::size_t kMaxTextSize = 0xFFFFFFFEu;

  private:
    void start(std::string_view text);
    Token scanAt(std::size_t& cursor);
    std::size_t skipSpaceAndComments(std::size_t pos) const;
    void scan(std::size_t pos, TokenInfo& out);
    bool scanOperator(std::size_t pos, TokenInfo& out);
    bool scanNumber(std::size_t pos, TokenInfo& out);
    bool scanQuoted(std::size_t pos, TokenInfo& out);
    void scanWord(std::size_t pos, TokenInfo& out);
    void classifyWord(std::string_view word, TokenInfo& out);
    void setToken(TokenInfo& out, TokenKind kind, std::size_t start, std::size_t end,
                  std::uint8_t code = 0);
    char at(std::size_t pos) const {
        std::string_view text = store_.source();
        return pos < text.size() ? text[pos] : '\0';
    }

    NameTable& names_;
    const BuiltinLibrary& builtins_;
    FunctionTest isFunction_;
    const void* context_;
    LexerSettings settings_;
    TokenStore store_;
    std::vector<ScriptValue> literals_;  // values of literals read more than once
    std::vector<NameCache> nameCaches_;  // by name id
};

}  // namespace numiko
