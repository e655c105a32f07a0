// The lexer reads one token at a cursor into the program text and moves the cursor past it.
// Nothing builds a token list: every routine re-reads the text, so the lexer keeps what it
// found at each position and answers a second visit from there.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "interpreter/token.h"

namespace numiko {

class BuiltinLibrary;
class NameTable;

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
        if (cursor < slots_.size()) {
            if (const TokenInfo* known = slots_[cursor]) {
                cursor = known->end;
                return Token(known);
            }
        }
        return scanAt(cursor);
    }
    Token peek(std::size_t cursor) { return next(cursor); }
    // Moves the cursor back to where the token began.
    static void putBack(const Token& token, std::size_t& cursor) { cursor = token.start(); }

    bool isRadixDigit(char c) const;
    std::string_view text() const { return text_; }
    const LexerSettings& settings() const { return settings_; }

  private:
    Token scanAt(std::size_t& cursor);
    std::size_t skipSpaceAndComments(std::size_t pos) const;
    void scan(std::size_t pos, TokenInfo& out) const;
    bool scanOperator(std::size_t pos, TokenInfo& out) const;
    bool scanNumber(std::size_t pos, TokenInfo& out) const;
    bool scanQuoted(std::size_t pos, TokenInfo& out) const;
    void scanWord(std::size_t pos, TokenInfo& out) const;
    void classifyWord(TokenInfo& out) const;
    char at(std::size_t pos) const { return pos < text_.size() ? text_[pos] : '\0'; }

    NameTable& names_;
    const BuiltinLibrary& builtins_;
    FunctionTest isFunction_;
    const void* context_;
    std::string_view text_;
    LexerSettings settings_;
    std::vector<const TokenInfo*> slots_;  // per text position: the token read there
    std::deque<TokenInfo> tokens_;
};

}  // namespace numiko
