/*
 * Turns script text into tokens on demand. scanAt skips spaces and comments from a cursor, scans
 * the token there once, and caches its record in the store at the token's start offset, so a later
 * scan from the same place reuses it. Words are interned into name ids, each id gets a name cache,
 * and each word is classed as builtin, keyword, function name or plain word. reset must come
 * before scanning; forget rescans the same text, release frees the caches, and keepLiteral
 * attaches a parsed value to a literal token's record.
 */
#include "interpreter/lexer.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <stdexcept>

#include "interpreter/builtin_library.h"
#include "interpreter/name_table.h"
#include "interpreter/typed_operators.h"

namespace numiko {
namespace {

// Space, or tab through carriage return (character codes 9 to 13).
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
    // '.', '?', ':', '|', '&', '~' and non-ASCII bytes are not stops, so "a.b" or "a&&b" scans as
    // one word.
    return c == '\0' || c == '"' || isSpace(c) || std::strchr("!=+-/^%;'*<>(){},[]", c);
}

struct KeywordName {
    std::string_view text;
    Keyword keyword;
};
// Searched in order by classifyWord, after the builtin check. The size 14 must match the entries.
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

constexpr std::uint8_t formCode(TextForm form) {
    return static_cast<std::uint8_t>(form);
}

}  // namespace

void Lexer::reset(std::string_view text, LexerSettings settings) {
    // The length limit applies to the whole text, before it is cut at a NUL.
    if (text.size() > kMaxTextSize) throw std::length_error("program text too long");
    // The text ends at its first NUL, as a C string would.
    settings_ = settings;
    start(text.substr(0, text.find('\0')));
}

void Lexer::forget() {
    // Restarts on the text already held, dropping scanned records and kept literal values. The
    // settings stay.
    start(store_.source());
}

void Lexer::start(std::string_view text) {
    store_.reset(text);
    literals_.clear();
    // Id 0, what tokens other than words answer, has a cache too.
    nameCaches_.assign(std::max<std::size_t>(nameCaches_.size(), 1), NameCache{});
}

void Lexer::release() {
    store_.release();
    // Swapping with empty vectors frees their capacity, which clear would keep.
    std::vector<ScriptValue>().swap(literals_);
    std::vector<NameCache>().swap(nameCaches_);
}

Token Lexer::scanAt(std::size_t& cursor) {
    std::string_view text = store_.source();
    // A cursor past the end is pulled back to the end, where the End token is scanned.
    if (cursor > text.size()) cursor = text.size();
    std::size_t start = skipSpaceAndComments(cursor);
    TokenInfo& info = store_.records()[start];
    // Each start offset is scanned only once and later calls reuse the record, so a word's kind
    // reflects isFunction_ at its first scan.
    if (info.kind == TokenKind::Unread) scan(start, info);
    // When spaces or comments were skipped, the record at the old cursor becomes a gap whose aux
    // is the token's start.
    if (cursor != start) {
        TokenInfo& gap = store_.records()[cursor];
        gap.kind = TokenKind::Gap;
        gap.aux = static_cast<std::uint32_t>(start);
    }
    Token token(&info, start);
    cursor = token.end();
    return token;
}

void Lexer::keepLiteral(const Token& t, const ScriptValue& value) {
    const TokenInfo& info = *t.info();
    // A text kept in the store holds aux.
    if (info.code & kLiteralKept || (info.code & kTextFormMask) == formCode(TextForm::Kept)) {
        return;
    }
    if (info.kind == TokenKind::IntegerLiteral) {
        // An integer literal's value itself goes into aux.
        info.aux = static_cast<std::uint32_t>(value.asInt());
    } else if (info.code & kLiteralSeen) {
        literals_.push_back(value);
        info.aux = static_cast<std::uint32_t>(literals_.size());
    } else {
        info.code |= kLiteralSeen;
        return;
    }
    info.code |= kLiteralKept;
}

std::size_t Lexer::cacheBytes() const {
    // Counts reserved capacity, not only used entries.
    return store_.bytes() + literals_.capacity() * sizeof(ScriptValue) +
           nameCaches_.capacity() * sizeof(NameCache);
}

void Lexer::setToken(TokenInfo& out, TokenKind kind, std::size_t start, std::size_t end,
                     std::uint8_t code) {
    out.kind = kind;
    out.code = code;
    // Lengths below kLongToken fit in the record. Longer tokens store kLongToken as a mark and
    // keep their end in the store.
    if (end - start < TokenInfo::kLongToken) {
        out.length = static_cast<std::uint16_t>(end - start);
    } else {
        out.length = TokenInfo::kLongToken;
        store_.keepEnd(start, end);
    }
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
        // Any other radix has no digits, so a number can then start only from a point followed by
        // a decimal digit.
        default:
            return false;
    }
}

std::size_t Lexer::skipSpaceAndComments(std::size_t pos) const {
    std::string_view text_ = store_.source();
    // Loops, so runs of spaces and comments in any order are all skipped.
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

void Lexer::scan(std::size_t pos, TokenInfo& out) {
    char c = at(pos);
    // A token of one character keeps the character in its record.
    auto single = [&](TokenKind kind) {
        setToken(out, kind, pos, pos + 1, static_cast<std::uint8_t>(c));
    };
    // The order of tests matters. Operators come before '=', so "==" is one Equality token and a
    // lone '=' falls through to Assignment. Numbers come before '.', so ".5" is a number while
    // ".x" is a Member.
    if (pos >= store_.source().size()) {
        setToken(out, TokenKind::End, pos, pos);
    } else if (c == '{' || c == '}') {
        single(TokenKind::Brace);
    } else if (scanOperator(pos, out) || scanNumber(pos, out)) {
    } else if (c == '=') {
        single(TokenKind::Assignment);
    } else if (scanQuoted(pos, out)) {
    } else if (c == '(' || c == ')') {
        single(TokenKind::Parenthesis);
    } else if (c == ',' || c == ';') {
        single(c == ',' ? TokenKind::Comma : TokenKind::Semicolon);
    } else if (c == '[' || c == ']') {
        single(TokenKind::Bracket);
    } else if (c == '.') {
        std::size_t end = pos + 1;
        while (!isStop(at(end)))
            ++end;
        // A member runs from the point to the next stop; its text form leaves out the point.
        setToken(out, TokenKind::Member, pos, end, formCode(TextForm::AfterFirst));
    } else if (isLetter(c)) {
        scanWord(pos, out);
    } else {
        // A character that starts no token stands alone; a UTF-8 sequence stays whole.
        std::size_t end = pos + 1;
        // A lead byte of 0xC0 or above takes the following continuation bytes (top bits 10). A
        // stray continuation byte stands alone.
        if (static_cast<unsigned char>(c) >= 0xC0) {
            while ((static_cast<unsigned char>(at(end)) & 0xC0) == 0x80)
                ++end;
        }
        // Only a one-byte unknown keeps its character in code.
        if (end == pos + 1) {
            single(TokenKind::Unknown);
        } else {
            setToken(out, TokenKind::Unknown, pos, end);
        }
    }
}

bool Lexer::scanOperator(std::size_t pos, TokenInfo& out) {
    char c = at(pos);
    char d = at(pos + 1);
    auto take = [&](TokenKind kind, std::size_t length) {
        // The code holds the character only for one-character operators.
        setToken(out, kind, pos, pos + length, length == 1 ? static_cast<std::uint8_t>(c) : 0);
        // A binary operator's record holds 1 + its operation.
        if (auto op = binaryOpOf(store_.source().substr(pos, length))) {
            // Adding 1 keeps 0 apart from the first operation. aux is left as it is when
            // binaryOpOf finds none.
            out.aux = 1 + static_cast<std::uint32_t>(*op);
        }
        return true;
    };
    // Longer forms are tried first: "+=" before "++" and "+", "<<=" before "<<" and "<=", "||"
    // before "|".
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
    // '!' and '~' stand alone as prefix operators; "!=" was already taken above as Equality.
    if (c == '!' || c == '~') return take(TokenKind::PrefixOperator, 1);
    if ((c == '+' || c == '-') && d == c) return take(TokenKind::PrefixOperator, 2);
    if (c == '+' || c == '-') return take(TokenKind::Additive, 1);
    return false;
}

bool Lexer::scanNumber(std::size_t pos, TokenInfo& out) {
    std::string_view text = store_.source();
    // Only a lowercase 'x' makes a hex prefix, and only in radix 16.
    bool hexPrefix = settings_.radix == 16 && at(pos) == '0' && (at(pos + 1) == 'x');
    // A number must start with a decimal digit that is also a radix digit, so in radix 16 "ff" is
    // a word, not a number.
    bool startsNumber = hexPrefix || (isDecimalDigit(at(pos)) && isRadixDigit(at(pos))) ||
                        (at(pos) == '.' && isDecimalDigit(at(pos + 1)));
    if (!startsNumber) return false;
    std::size_t digits = hexPrefix ? pos + 2 : pos;
    std::size_t end = digits;
    bool point = false;
    // Any count of points is taken, so "1.2.3" is one token. In radix 16 the letters a to f
    // continue a number.
    while (end < text.size() && (isRadixDigit(text[end]) || text[end] == '.')) {
        point = point || text[end] == '.';
        ++end;
    }
    // The text is the digits; ".5" reads as "0.5".
    bool leadingPoint = at(digits) == '.';
    // The length counts the added "0": ".5" gives 3, and "0x1A" gives 2.
    std::size_t textLength = end - digits + (leadingPoint ? 1 : 0);
    // Eight or more digits make a decimal literal even without a point: "1234567" is an integer,
    // "12345678" is decimal.
    bool decimal = point || textLength >= 8 || settings_.numbersAreDecimal;
    // Kept means the text lives in the store at aux. AfterPrefix leaves out "0x". Source is the
    // text as written.
    TextForm form = leadingPoint ? TextForm::Kept
                    : hexPrefix  ? TextForm::AfterPrefix
                                 : TextForm::Source;
    setToken(out, decimal ? TokenKind::DecimalLiteral : TokenKind::IntegerLiteral, pos, end,
             formCode(form));
    if (leadingPoint)
        out.aux = store_.keepText("0" + std::string(text.substr(digits, end - digits)));
    return true;
}

bool Lexer::scanQuoted(std::size_t pos, TokenInfo& out) {
    char quote = at(pos);
    if (quote != '"' && quote != '\'') return false;
    // There are no escapes; an unclosed literal runs to the end of the text.
    std::size_t close = store_.source().find(quote, pos + 1);
    bool closed = close != std::string_view::npos;
    // A single quote makes a CharLiteral whatever its length. An unclosed literal's text starts
    // after the quote.
    setToken(out, quote == '"' ? TokenKind::StringLiteral : TokenKind::CharLiteral, pos,
             closed ? close + 1 : store_.source().size(),
             formCode(closed ? TextForm::InsideQuotes : TextForm::AfterFirst));
    return true;
}

void Lexer::scanWord(std::size_t pos, TokenInfo& out) {
    // The first character is a letter. Later ones may be anything but a stop, such as digits, '_'
    // or '.'.
    std::size_t end = pos + 1;
    while (!isStop(at(end)))
        ++end;
    setToken(out, TokenKind::Word, pos, end);
    classifyWord(store_.source().substr(pos, end - pos), out);
}

void Lexer::classifyWord(std::string_view word, TokenInfo& out) {
    // Every word is interned, keywords and builtins too, and the cache list grows to cover its id.
    std::uint32_t id = names_.intern(word);
    out.aux = id;
    if (id >= nameCaches_.size()) nameCaches_.resize(id + 1);
    // A builtin wins over a keyword of the same spelling.
    if (builtins_.isBuiltin(word)) {
        out.kind = TokenKind::BuiltinName;
        return;
    }
    for (const KeywordName& k : kKeywords) {
        if (k.text == word) {
            out.kind = TokenKind::Keyword;
            out.code = static_cast<std::uint8_t>(k.keyword);
            return;
        }
    }
    // Otherwise the word is a function name only if the context says so; if not, it stays a plain
    // Word.
    if (isFunction_(context_, id)) out.kind = TokenKind::FunctionName;
}

}  // namespace numiko
