/*
 * Lexes the whole program with the interpreter's lexer, then runs three pattern checks at every
 * token position, each of which can add a hint on the token's 0-based line. If the lexer throws,
 * the tokens read before the throw are still checked. The lexer gets a fresh NameTable, the
 * standard builtins, and a callback that answers false for every name.
 */
#include "programming/language_hints.h"

#include <algorithm>

#include "builtins/standard_builtins.h"
#include "interpreter/lexer.h"
#include "interpreter/name_table.h"

namespace numiko {
namespace {

// Answers false for every query, whatever pointer and number it is given.
bool noFunctions(const void*, std::uint32_t) {
    return false;
}

// Tokens are collected until the End token. Any exception ends the list at the last token read.
std::vector<Token> tokensOf(Lexer& lexer) {
    std::vector<Token> tokens;
    std::size_t cursor = 0;
    try {
        for (Token t = lexer.next(cursor); !t.is(TokenKind::End); t = lexer.next(cursor))
            tokens.push_back(t);
    } catch (...) {
        // A text the lexer refuses is the run's to report; the hints stop there.
    }
    return tokens;
}

bool isOperand(const Token& t) {
    return t.isLiteral() || t.is(TokenKind::Word) || t.is(TokenKind::IntegerLiteral) ||
           t.is(TokenKind::DecimalLiteral);
}

bool isComparison(const Token& t) {
    return t.is(TokenKind::Relational) || t.is(TokenKind::Equality);
}

std::string str(std::string_view s) {
    return std::string(s);
}

class HintFinder {
  public:
    HintFinder(std::string_view program, std::vector<Token> tokens)
        : program_(program), tokens_(std::move(tokens)) {}

    // All three checks run at each index, so one token can produce more than one hint; hints come
    // out in token order.
    std::vector<LanguageHint> find() {
        for (std::size_t i = 0; i < tokens_.size(); ++i) {
            comparisonAfterProduct(i);
            whileCondition(i);
            forWithoutStart(i);
        }
        return hints_;
    }

  private:
    const Token* at(std::size_t i) const { return i < tokens_.size() ? &tokens_[i] : nullptr; }

    // "x % 2 == 0": the language compares 2 == 0 first.
    void comparisonAfterProduct(std::size_t i) {
        // The pattern is: any token, then * / % at i, then an operand, then a relational or
        // equality operator, then any token. For "x % 2 == 0" at i = 1, left is "x", a is "x % 2"
        // and b is "== 0". The message shows the reading "x % (2 == 0)" and suggests "(x % 2) ==
        // 0".
        const Token* op = at(i);
        const Token* right = at(i + 1);
        const Token* compare = at(i + 2);
        const Token* next = at(i + 3);
        if (i == 0 || !op->is(TokenKind::Multiplicative) || right == nullptr ||
            !isOperand(*right) || compare == nullptr || !isComparison(*compare) || next == nullptr)
            return;
        const std::string left = str(tokens_[i - 1].text());
        const std::string a = left + " " + str(op->text()) + " " + str(right->text());
        const std::string b = str(compare->text()) + " " + str(next->text());
        add(*op, "'" + a + " " + b + "'은(는) '" + left + " " + str(op->text()) + " (" +
                     str(right->text()) + " " + b + ")'(으)로 읽힙니다. 뜻한 대로 하려면 '(" + a +
                     ") " + b + "'처럼 괄호로 묶으세요.");
    }

    // "while ((a) < b)": the condition ends at its first ")".
    void whileCondition(std::size_t i) {
        // The scan runs from after "while (" to the first ")". Any "(" found before it triggers
        // the hint. This catches both "while ((a) < b)" and "while (f(x))".
        if (tokens_[i].keyword() != Keyword::While || at(i + 1) == nullptr ||
            !at(i + 1)->is(TokenKind::Parenthesis, '('))
            return;
        for (std::size_t j = i + 2; j < tokens_.size(); ++j) {
            if (tokens_[j].is(TokenKind::Parenthesis, ')')) return;
            if (tokens_[j].is(TokenKind::Parenthesis, '(')) {
                add(tokens_[i],
                    "while의 조건은 첫 ')'에서 끝납니다. 조건 안에 괄호를 쓰지 말고, 조건을 "
                    "변수에 먼저 계산해 'while (ok)'처럼 쓰세요.");
                return;
            }
        }
    }

    // "for (; i < 3;)": the first part may not be empty (only "for (;;)" may).
    void forWithoutStart(std::size_t i) {
        // The check matches "for", "(", ";" followed by anything but ";". "for (;;)" has ";" as
        // its fourth token, so it gets no hint.
        const Token* open = at(i + 1);
        const Token* first = at(i + 2);
        const Token* second = at(i + 3);
        if (tokens_[i].keyword() != Keyword::For || open == nullptr ||
            !open->is(TokenKind::Parenthesis, '(') || first == nullptr ||
            !first->is(TokenKind::Semicolon) || second == nullptr ||
            second->is(TokenKind::Semicolon))
            return;
        add(tokens_[i],
            "for의 첫 칸은 비울 수 없습니다. 첫 칸에 'i = 0'처럼 식을 쓰거나, "
            "'while (i < 3) { ... }'으로 쓰세요.");
    }

    // The line number is the count of "\n" in the program before the token's start offset. For a
    // token on the third line, that count is 2.
    void add(const Token& where, std::string text) {
        const auto line = std::count(
            program_.begin(), program_.begin() + static_cast<std::ptrdiff_t>(where.start()), '\n');
        hints_.push_back({static_cast<int>(line), std::move(text)});
    }

    std::string_view program_;
    std::vector<Token> tokens_;
    std::vector<LanguageHint> hints_;
};

}  // namespace

std::vector<LanguageHint> languageHints(std::string_view program) {
    NameTable names;
    Lexer lexer(names, standardBuiltins(), noFunctions, nullptr);
    lexer.reset(program, {});
    return HintFinder(program, tokensOf(lexer)).find();
}

}  // namespace numiko
