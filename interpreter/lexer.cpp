#include "interpreter/lexer.h"

#include <array>
#include <cstring>

#include "interpreter/builtin_library.h"
#include "interpreter/name_table.h"

namespace numiko {
namespace {

bool isSpace(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}
bool isLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}
bool isDecimalDigit(char c) {
    return c >= '0' && c <= '9';
}
// Characters that end a word or a member name.
bool isStop(char c) {
    return c == '\0' || c == '"' || isSpace(c) || std::strchr("!=+-/^%;'*<>(){},[]", c);
}

struct KeywordName {
    std::string_view text;
    Keyword keyword;
};
constexpr std::array<KeywordName, 14> kKeywords = {{
    {"void", Keyword::Void},
    {"int", Keyword::Int},
    {"char", Keyword::Char},
    {"string", Keyword::String},
    {"float", Keyword::Float},
    {"double", Keyword::Double},
    {"bigint", Keyword::Bigint},
    {"if", Keyword::If},
    {"else", Keyword::Else},
    {"for", Keyword::For},
    {"return", Keyword::Return},
    {"break", Keyword::Break},
    {"while", Keyword::While},
    {"continue", Keyword::Continue},
}};

void setToken(TokenInfo& out, TokenKind kind, std::string_view text, std::size_t start,
              std::size_t end) {
    out.kind = kind;
    out.text.assign(text);
    out.start = start;
    out.end = end;
}

}  // namespace

void Lexer::reset(std::string_view text, LexerSettings settings) {
    // The text ends at its first NUL, as a C string would.
    text_ = text.substr(0, text.find('\0'));
    settings_ = settings;
    forget();
}

void Lexer::forget() {
    slots_.assign(text_.size() + 1, nullptr);
    tokens_.clear();
}

void Lexer::release() {
    text_ = {};
    slots_ = {};
    tokens_ = {};
}

Token Lexer::scanAt(std::size_t& cursor) {
    if (cursor > text_.size()) cursor = text_.size();
    std::size_t start = skipSpaceAndComments(cursor);
    const TokenInfo* info = slots_[start];
    if (info == nullptr) {
        tokens_.emplace_back();
        scan(start, tokens_.back());
        info = &tokens_.back();
        slots_[start] = info;
    }
    slots_[cursor] = info;
    cursor = info->end;
    return Token(info);
}

bool Lexer::isRadixDigit(char c) const {
    switch (settings_.radix) {
        case 2:
            return c == '0' || c == '1';
        case 8:
            return c >= '0' && c <= '7';
        case 10:
            return isDecimalDigit(c);
        case 16:
            return isDecimalDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
        default:
            return false;
    }
}

std::size_t Lexer::skipSpaceAndComments(std::size_t pos) const {
    for (;;) {
        while (pos < text_.size() && isSpace(text_[pos]))
            ++pos;
        char c = at(pos);
        if (c == '/' && at(pos + 1) == '*') {
            // An unclosed comment runs to the end of the text.
            std::size_t close = text_.find("*/", pos + 2);
            pos = close == std::string_view::npos ? text_.size() : close + 2;
        } else if ((c == '/' && at(pos + 1) == '/') || c == '#') {
            std::size_t eol = text_.find_first_of("\r\n", pos);
            pos = eol == std::string_view::npos ? text_.size() : eol;
        } else {
            return pos;
        }
    }
}

void Lexer::scan(std::size_t pos, TokenInfo& out) const {
    char c = at(pos);
    if (pos >= text_.size()) {
        setToken(out, TokenKind::End, "", pos, pos);
    } else if (c == '{' || c == '}') {
        setToken(out, TokenKind::Brace, text_.substr(pos, 1), pos, pos + 1);
    } else if (scanOperator(pos, out) || scanNumber(pos, out)) {
    } else if (c == '=') {
        setToken(out, TokenKind::Assignment, "=", pos, pos + 1);
    } else if (scanQuoted(pos, out)) {
    } else if (c == '(' || c == ')') {
        setToken(out, TokenKind::Parenthesis, text_.substr(pos, 1), pos, pos + 1);
    } else if (c == ',' || c == ';') {
        setToken(out, c == ',' ? TokenKind::Comma : TokenKind::Semicolon, text_.substr(pos, 1), pos,
                 pos + 1);
    } else if (c == '[' || c == ']') {
        setToken(out, TokenKind::Bracket, text_.substr(pos, 1), pos, pos + 1);
    } else if (c == '.') {
        std::size_t end = pos + 1;
        while (!isStop(at(end)))
            ++end;
        setToken(out, TokenKind::Member, text_.substr(pos + 1, end - pos - 1), pos, end);
    } else if (isLetter(c)) {
        scanWord(pos, out);
    } else {
        // A character that starts no token stands alone; a UTF-8 sequence stays whole.
        std::size_t end = pos + 1;
        if (static_cast<unsigned char>(c) >= 0xC0) {
            while ((static_cast<unsigned char>(at(end)) & 0xC0) == 0x80)
                ++end;
        }
        setToken(out, TokenKind::Unknown, text_.substr(pos, end - pos), pos, end);
    }
}

bool Lexer::scanOperator(std::size_t pos, TokenInfo& out) const {
    char c = at(pos);
    char d = at(pos + 1);
    auto take = [&](TokenKind kind, std::size_t length) {
        setToken(out, kind, text_.substr(pos, length), pos, pos + length);
        return true;
    };
    if (std::strchr("+-*/%^|&", c) && d == '=') return take(TokenKind::CompoundAssignment, 2);
    if ((c == '<' || c == '>') && d == c && at(pos + 2) == '=') {
        return take(TokenKind::CompoundAssignment, 3);
    }
    if (c == '?' || c == ':') return take(TokenKind::Conditional, 1);
    if (c == '|' && d == '|') return take(TokenKind::LogicalOr, 2);
    if (c == '&' && d == '&') return take(TokenKind::LogicalAnd, 2);
    if (c == '|') return take(TokenKind::BitOr, 1);
    if (c == '^') return take(TokenKind::BitXor, 1);
    if (c == '&') return take(TokenKind::BitAnd, 1);
    if ((c == '=' || c == '!') && d == '=') return take(TokenKind::Equality, 2);
    if ((c == '<' || c == '>') && d == '=') return take(TokenKind::Relational, 2);
    if ((c == '<' || c == '>') && d == c) return take(TokenKind::Shift, 2);
    if (c == '<' || c == '>') return take(TokenKind::Relational, 1);
    if (c == '*' || c == '/' || c == '%') return take(TokenKind::Multiplicative, 1);
    if (c == '!' || c == '~') return take(TokenKind::PrefixOperator, 1);
    if ((c == '+' || c == '-') && d == c) return take(TokenKind::PrefixOperator, 2);
    if (c == '+' || c == '-') return take(TokenKind::Additive, 1);
    return false;
}

bool Lexer::scanNumber(std::size_t pos, TokenInfo& out) const {
    bool hexPrefix = settings_.radix == 16 && at(pos) == '0' && (at(pos + 1) == 'x');
    bool startsNumber = hexPrefix || (isDecimalDigit(at(pos)) && isRadixDigit(at(pos))) ||
                        (at(pos) == '.' && isDecimalDigit(at(pos + 1)));
    if (!startsNumber) return false;
    std::size_t i = hexPrefix ? pos + 2 : pos;
    std::string text;
    if (at(i) == '.') text = "0";  // ".5" reads as "0.5"
    while (i < text_.size() && (isRadixDigit(text_[i]) || text_[i] == '.'))
        text += text_[i++];
    bool decimal =
        text.find('.') != std::string::npos || text.size() >= 8 || settings_.numbersAreDecimal;
    out.kind = decimal ? TokenKind::DecimalLiteral : TokenKind::IntegerLiteral;
    out.text = std::move(text);
    out.start = pos;
    out.end = i;
    return true;
}

bool Lexer::scanQuoted(std::size_t pos, TokenInfo& out) const {
    char quote = at(pos);
    if (quote != '"' && quote != '\'') return false;
    // There are no escapes; an unclosed literal runs to the end of the text.
    std::size_t close = text_.find(quote, pos + 1);
    std::size_t textEnd = close == std::string_view::npos ? text_.size() : close;
    std::size_t end = close == std::string_view::npos ? text_.size() : close + 1;
    setToken(out, quote == '"' ? TokenKind::StringLiteral : TokenKind::CharLiteral,
             text_.substr(pos + 1, textEnd - pos - 1), pos, end);
    return true;
}

void Lexer::scanWord(std::size_t pos, TokenInfo& out) const {
    std::size_t end = pos + 1;
    while (!isStop(at(end)))
        ++end;
    setToken(out, TokenKind::Word, text_.substr(pos, end - pos), pos, end);
    classifyWord(out);
}

void Lexer::classifyWord(TokenInfo& out) const {
    out.nameId = names_.intern(out.text);
    if (builtins_.isBuiltin(out.text)) {
        out.kind = TokenKind::BuiltinName;
        return;
    }
    for (const KeywordName& k : kKeywords) {
        if (k.text == out.text) {
            out.kind = TokenKind::Keyword;
            out.keyword = k.keyword;
            return;
        }
    }
    if (isFunction_(context_, out.nameId)) out.kind = TokenKind::FunctionName;
}

}  // namespace numiko
