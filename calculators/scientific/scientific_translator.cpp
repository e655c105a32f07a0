#include "calculators/scientific/scientific_translator.h"

#include <utility>

#include "calculators/scientific/scientific_codes.h"
#include "text/utf8_text.h"

namespace numiko {

namespace {

bool isOneOf(char32_t c, std::u32string_view set) {
    return set.find(c) != std::u32string_view::npos;
}

bool kindIs(const ScientificKeyCode* row, CodeKind a, CodeKind b) {
    return row->kind == a || row->kind == b;
}

bool needsProduct(char32_t a, char32_t b) {
    const ScientificKeyCode* left = findScientificCode(a);
    const ScientificKeyCode* right = findScientificCode(b);
    if (a == b && right == nullptr) return false;
    if (b == U'.' || b == U' ' || b == U')' || a == U'(') return false;
    if (isOneOf(a, U"-+*/") || isOneOf(b, U"-+*/")) return false;
    // Operators and the codes that take no right operand never start or end a product.
    if (isOneOf(a, U"LlrvxyMNz") || isOneOf(b, U"LlrvxyMNz")) return false;
    if (left != nullptr) return !kindIs(left, CodeKind::Prefix, CodeKind::Binary);
    if (right != nullptr) return !kindIs(right, CodeKind::Postfix, CodeKind::Binary);
    return a == U')' || b == U'(';
}

std::string binaryCodeText(const ScientificKeyCode& code, std::string_view left,
                           std::string_view right) {
    std::string text(code.scriptName);
    text += '(';
    text += left;
    text += ',';
    text += right;
    text += ')';
    return text;
}

enum class TokenType { End, Number, Open, Close, Operator, Code, Invalid };

struct Token {
    TokenType type = TokenType::End;
    std::size_t start = 0;
    std::size_t end = 0;
    char32_t character = 0;
    const ScientificKeyCode* code = nullptr;  // Code: its row for the current angle mode
};

// A recursive-descent reader over the code string; each rule returns its script text, or
// nullopt on the first error.
class Translator {
  public:
    Translator(std::u32string_view codes, TranslationSettings settings)
        : codes_(codes), settings_(settings) {}

    std::optional<std::string> translate() {
        std::optional<std::string> text = expression();
        // Codes left over (an extra ")", an operand without an operator) are a malformed
        // expression too: evaluating only the part before them would show a wrong result.
        if (text && next().type != TokenType::End) return std::nullopt;
        return text;
    }

  private:
    using Text = std::optional<std::string>;

    Token next() const {
        std::size_t at = position_;
        while (at < codes_.size() && codes_[at] == U' ')
            ++at;
        Token token{TokenType::End, at, at};
        if (at == codes_.size()) return token;
        const char32_t c = codes_[at];
        token.character = c;
        token.end = at + 1;
        if (isRadixDigit(c, settings_.radix) || c == U'.') {
            token.type = TokenType::Number;
            // One point at most: "1.2.3" is no number, and what follows the second point is
            // left over, so the whole string is refused rather than handed on unreadable.
            bool point = c == U'.';
            while (token.end < codes_.size() && (isRadixDigit(codes_[token.end], settings_.radix) ||
                                                 (codes_[token.end] == U'.' && !point))) {
                point = point || codes_[token.end] == U'.';
                ++token.end;
            }
        } else if (c == U'(') {
            token.type = TokenType::Open;
        } else if (c == U')') {
            token.type = TokenType::Close;
        } else if (isOneOf(c, U"-+*/")) {
            token.type = TokenType::Operator;
        } else if ((token.code = findScientificCode(c, settings_.radian)) != nullptr) {
            token.type = TokenType::Code;
        } else {
            token.type = TokenType::Invalid;
        }
        return token;
    }

    void take(const Token& token) { position_ = token.end; }

    bool nextIsCode(const Token& token, CodeKind kind) const {
        return token.type == TokenType::Code && token.code->kind == kind;
    }

    // Every nesting (a bracket, a prefix code) is one more call here: deeper than anyone
    // writes is refused before the stack runs out.
    Text expression() {
        if (depth_ == kMaxCodeNesting) return std::nullopt;
        ++depth_;
        Text text = chain();
        --depth_;
        return text;
    }

    // Operands joined by operators, read in a loop so that a long sum costs no stack. The
    // interpreter gives the operators their precedence: the text needs no grouping.
    Text chain() {
        Text text = factor();
        while (text) {
            const Token op = next();
            const std::optional<std::string> name = operatorName(op);
            if (!name) break;
            take(op);
            const Text right = factor();
            if (!right) return right;
            *text += ' ' + *name + ' ' + *right;
        }
        return text;
    }

    std::optional<std::string> operatorName(const Token& op) const {
        if (op.type == TokenType::Operator) return std::string(1, static_cast<char>(op.character));
        if (nextIsCode(op, CodeKind::Infix)) return std::string(op.code->scriptName);
        return std::nullopt;
    }

    Text factor() {
        Text left = primary();
        if (!left) return left;
        const Token op = next();
        if (nextIsCode(op, CodeKind::Binary)) {
            take(op);
            Text right = bracketedOrNumber();
            if (!right) return right;
            return binaryCodeText(*op.code, *left, *right);
        }
        if (nextIsCode(op, CodeKind::Postfix)) {
            take(op);
            return std::string(op.code->scriptName) + '(' + *left + ')';
        }
        return left;
    }

    Text primary() {
        const Token open = next();
        if (open.type != TokenType::Open) return atom();
        Text inner = bracketed();
        if (!inner) return inner;
        return '(' + *inner + ')';
    }

    Text atom() {
        const Token token = next();
        if (token.type == TokenType::Number) {
            take(token);
            return number(token);
        }
        if (nextIsCode(token, CodeKind::Constant)) {
            take(token);
            return std::string(token.code->scriptName);
        }
        if (nextIsCode(token, CodeKind::Prefix) || nextIsCode(token, CodeKind::PrefixOperator)) {
            take(token);
            const TokenType operand = next().type;
            Text inner = operand == TokenType::Open || operand == TokenType::Number
                             ? bracketedOrNumber()
                             : expression();
            if (!inner) return inner;
            return std::string(token.code->scriptName) + '(' + *inner + ')';
        }
        return std::nullopt;
    }

    // "(" expression ")", giving the inner expression, or a number.
    Text bracketedOrNumber() {
        const Token token = next();
        if (token.type == TokenType::Open) return bracketed();
        if (token.type != TokenType::Number) return std::nullopt;
        take(token);
        return number(token);
    }

    Text bracketed() {
        take(next());  // the "("
        Text inner = expression();
        if (!inner) return inner;
        const Token close = next();
        if (close.type != TokenType::Close) return std::nullopt;
        take(close);
        return inner;
    }

    std::string number(const Token& token) const {
        return scriptNumber(encodeUtf8(codes_.substr(token.start, token.end - token.start)),
                            settings_.radix);
    }

    std::u32string_view codes_;
    TranslationSettings settings_;
    std::size_t position_ = 0;
    std::size_t depth_ = 0;
};

}  // namespace

std::u32string insertImplicitMultiplication(std::u32string_view codes) {
    std::u32string out;
    out.reserve(codes.size() * 2);
    for (std::size_t i = 0; i < codes.size(); ++i) {
        out.push_back(codes[i]);
        if (i + 1 < codes.size() && needsProduct(codes[i], codes[i + 1])) out.push_back(U'*');
    }
    return out;
}

std::optional<std::string> translateCodes(std::u32string_view codes, TranslationSettings settings) {
    return Translator(codes, settings).translate();
}

std::string scriptNumber(std::string_view digits, int radix) {
    std::string text(digits);
    if (text.starts_with('.')) text.insert(0, "0");
    // Hexadecimal digits would read as a name without the prefix.
    if (radix == 16) text.insert(0, "0x");
    return text;
}

std::string powerText(std::string_view base, std::string_view exponent) {
    return binaryCodeText(*findScientificCode(kPowerCode), base, exponent);
}

}  // namespace numiko
