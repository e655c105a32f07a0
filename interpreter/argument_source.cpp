// The two sources of a built-in's argument list, and the reading of an array reference
// that both share with the reading evaluator.
#include "interpreter/argument_source.h"

#include <algorithm>

#include "interpreter/interpreter_exception.h"
#include "interpreter/script_interpreter.h"
#include "interpreter/value_conversion.h"
#include "interpreter/value_text.h"

namespace numiko {

Token TextArguments::peek() {
    return interpreter_.peekToken(cursor_);
}

Token TextArguments::next() {
    return interpreter_.nextToken(cursor_);
}

ScriptValue TextArguments::evaluate() {
    return interpreter_.evaluate(cursor_);
}

// A run reads the places in the order the first run learnt them, as a rule. Every use of
// these two is in this file, which keeps them inline in the reading.
[[gnu::always_inline]] inline ArgumentPlace& FormArguments::place() {
    std::vector<ArgumentPlace>& places = site_.places;
    if (expected_ < places.size() && places[expected_].position == cursor_) {
        return places[expected_];
    }
    return find();
}

// The place at the reading position; the one after it is expected next.
[[gnu::always_inline]] inline ArgumentPlace& FormArguments::take() {
    ArgumentPlace& p = place();
    expected_ = static_cast<std::size_t>(&p - site_.places.data()) + 1;
    return p;
}

Token FormArguments::peek() {
    return place().token;
}

Token FormArguments::next() {
    const ArgumentPlace& p = take();
    cursor_ = p.after;
    return p.token;
}

ScriptValue FormArguments::evaluate() {
    return interpreter_.evaluate(cursor_, take());
}

namespace {

// An argument read from one place: as a word, or as an expression compiled there, which
// gives where it ends (0 for any other argument).
std::size_t argumentEnd(const ArgumentPlace& p) {
    const Token& t = p.token;
    if (t.is(TokenKind::Comma) || t.is(TokenKind::Parenthesis, ')') || t.is(TokenKind::Semicolon) ||
        t.is(TokenKind::End)) {
        return 0;
    }
    if (!p.expressionKnown) return t.is(TokenKind::Word) ? p.after : 0;
    return p.expression != nullptr ? p.expression->end : 0;
}

// Puts the places in the order of their positions when they are "(" first, then each
// argument and the "," or ")" after it, each piece starting where the one before it ends;
// false (the places as they were) otherwise.
bool arrangeFixed(std::vector<ArgumentPlace>& places) {
    std::vector<ArgumentPlace> order = places;
    std::sort(order.begin(), order.end(), [](const ArgumentPlace& a, const ArgumentPlace& b) {
        return a.position < b.position;
    });
    if (order.size() < 3 || order.size() % 2 == 0 ||
        !order.front().token.is(TokenKind::Parenthesis, '(') ||
        !order.back().token.is(TokenKind::Parenthesis, ')')) {
        return false;
    }
    for (std::size_t i = 1; i < order.size(); i += 2) {
        const ArgumentPlace& argument = order[i];
        const ArgumentPlace& separator = order[i + 1];
        const std::size_t end = argumentEnd(argument);
        if (argument.position != order[i - 1].after || end == 0 || separator.position != end) {
            return false;
        }
        if (i + 2 < order.size() && !separator.token.is(TokenKind::Comma)) return false;
    }
    places = std::move(order);
    return true;
}

}  // namespace

void BuiltinSite::markComplete() {
    for (ArgumentPlace& p : places) {
        p.restPure = true;
        for (const ArgumentPlace& later : places) {
            if (later.position > p.position && later.expressionKnown &&
                (later.expression == nullptr || !later.expression->form->pure)) {
                p.restPure = false;
            }
        }
    }
    complete = true;
    fixed = arrangeFixed(places);
}

// Only once a call has read its whole list are the arguments after this one known.
const ScriptValue* FormArguments::evaluateInPlace(ScriptValue& scratch) {
    if (!site_.complete) return nullptr;
    ArgumentPlace& p = place();
    if (!p.restPure) return nullptr;
    // The index is taken first: nothing read in place runs a call, but the list may grow.
    const auto next = static_cast<std::size_t>(&p - site_.places.data()) + 1;
    const ScriptValue* v = interpreter_.evaluateInPlace(cursor_, p, scratch);
    if (v != nullptr) expected_ = next;
    return v;
}

ArgumentPlace& FormArguments::find() {
    for (ArgumentPlace& p : site_.places) {
        if (p.position == cursor_) return p;
    }
    return learn();
}

// The first visit of a position reads its token, once for the run.
ArgumentPlace& FormArguments::learn() {
    ArgumentPlace p;
    p.position = cursor_;
    std::size_t at = cursor_;
    p.token = interpreter_.nextToken(at);
    p.after = at;
    site_.fixed = false;
    site_.places.push_back(p);
    return site_.places.back();
}

// array-reference -> word subscript { subscript } [ "." member ]
// subscript       -> "[" [ expression ] "]"
// At most ArrayRef::kMaxSubscripts subscripts are read; an empty one is -1.
std::optional<ArrayRef> readArrayRef(ArgumentSource& source) {
    const std::size_t save = source.position();
    Token word = source.next();
    if (!word.is(TokenKind::Word) || !source.peek().is(TokenKind::Bracket, '[')) {
        source.seek(save);
        return std::nullopt;
    }
    ArrayRef ref;
    ref.baseName = std::string(word.text());
    ref.baseId = word.nameId();
    while (ref.subscripts.size() < ArrayRef::kMaxSubscripts &&
           source.peek().is(TokenKind::Bracket, '[')) {
        source.next();
        int subscript = -1;
        if (source.peek().is(TokenKind::Bracket, ']')) {
            source.next();
        } else {
            subscript = toInt(source.evaluate());
            Token close = source.next();
            if (!close.is(TokenKind::Bracket, ']')) {
                throw CInterpreterException(ErrorCode::MissingCloseBracket, close.text());
            }
            if (subscript < 0) {
                throw CInterpreterException(ErrorCode::MissingCloseBracket, intText(subscript));
            }
        }
        ref.subscripts.push_back(subscript);
    }
    ref.elementName = elementName(ref.baseName, ref.subscripts);
    if (source.peek().is(TokenKind::Member)) {
        ref.member = std::string(source.next().text());
        ref.elementName += '.';
        ref.elementName += ref.member;
    }
    return ref;
}

}  // namespace numiko
