/*
 * Reads a built-in's parenthesized argument list one piece at a time, as the built-in asks. When
 * the source offers a fixed site that starts where the source stands, pieces are followed through
 * its recorded places: the opening parenthesis, then arguments and separators in turn, then the
 * closing one. Arguments are then evaluated at those places by the interpreter. If the reading
 * strays from a recorded place, leaveFixed is called and the rest is read as tokens from the
 * source. Each wrong or left-out argument ends in refuse.
 */
#include "builtins/argument_protocol.h"

#include "builtins/integer_argument.h"
#include "interpreter/interpreter_exception.h"
#include "interpreter/script_interpreter.h"

namespace numiko {

std::string builtinDetail(std::string_view name) {
    return std::string(name) + "()";
}

void raiseBadArgument(std::string_view name) {
    throw CInterpreterException(ErrorCode::BadArgument, builtinDetail(name));
}

// argument-list -> "(" [ argument { "," argument } ] ")"
// The list is read one piece at a time, as the built-in asks for them.
BuiltinArguments::BuiltinArguments(ScriptInterpreter& interpreter, ArgumentSource& source,
                                   std::string_view name, ArgumentDetail detail)
    : interpreter_(interpreter), source_(source), name_(name), detail_(detail) {
    // A site that read its list to its end before knows where each piece of it stands.
    BuiltinSite* site = source_.fixedSite();
    // Fixed mode is taken only at the site's first place. With three arguments the places run
    // open, argument, separator, argument, separator, argument, close: count_ is 7 / 2 = 3, and
    // at_ starts at piece 1, the first argument.
    if (site != nullptr && source_.position() == site->places.front().position) {
        fixed_ = site;
        count_ = site->places.size() / 2;
        at_ = piece(1).position;
        return;
    }
    Token t = source_.next();
    if (!t.is(TokenKind::Parenthesis, '(')) {
        throw CInterpreterException(ErrorCode::MissingOpenParen, t.text());
    }
}

void BuiltinArguments::refuse() const {
    if (detail_ == ArgumentDetail::BareName) {
        throw CInterpreterException(ErrorCode::BadArgument, name_);
    }
    raiseBadArgument(name_);
}

void BuiltinArguments::separate() {
    // readSeparator sets separated_ once the comma is consumed, so the next separate only clears
    // the flag and never reads a second comma.
    if (!separated_) {
        if (fixed_ != nullptr) {
            // In fixed mode a comma needs no token: reaching the separator's place after argument
            // index_ moves on to the next argument's place. Past the last argument, or anywhere
            // else, tokens are read instead.
            if (index_ + 1 < count_ && at_ == piece(2 * index_ + 2).position) {
                ++index_;
                at_ = piece(2 * index_ + 1).position;
                return;
            }
            leaveFixed();
        }
        Token t = source_.next();
        if (!t.is(TokenKind::Comma)) throw CInterpreterException(ErrorCode::MissingComma, t.text());
    }
    separated_ = false;
}

void BuiltinArguments::readSeparator() {
    separate();
    separated_ = true;
}

// An argument left out ("f(, 2)", "f()") is a wrong argument of the built-in rather than a
// stray separator in an expression.
ScriptValue BuiltinArguments::evaluateArgument() {
    separate();
    return presentArgument();
}

ScriptValue BuiltinArguments::presentArgument() {
    // An argument of the fixed list is there: its place holds no separator.
    if (ArgumentPlace* p = fixedArgument()) return interpreter_.evaluate(at_, *p);
    // A comma, closing parenthesis, semicolon or end where an argument should begin means it was
    // left out, as in "f(, 2)" or "f()".
    Token next = source_.peek();
    if (next.is(TokenKind::Comma) || next.is(TokenKind::Parenthesis, ')') ||
        next.is(TokenKind::Semicolon) || next.is(TokenKind::End)) {
        refuse();
    }
    return source_.evaluate();
}

// An argument that is read in place was compiled, so it was no left-out argument.
const ScriptValue& BuiltinArguments::argumentView(ScriptValue& scratch) {
    separate();
    if (const ScriptValue* v = inPlace(scratch)) return *v;
    scratch = presentArgument();
    return scratch;
}

// The source's evaluateInPlace, at a place of the fixed list as FormArguments reads it.
const ScriptValue* BuiltinArguments::inPlace(ScriptValue& scratch) {
    ArgumentPlace* p = fixedArgument();
    if (p == nullptr) return source_.evaluateInPlace(scratch);
    // At a fixed place, only a place marked restPure is read in place; nullptr tells the caller to
    // evaluate the argument instead.
    return p->restPure ? interpreter_.evaluateInPlace(at_, *p, scratch) : nullptr;
}

ArgumentPlace* BuiltinArguments::fixedArgument() {
    if (fixed_ == nullptr) return nullptr;
    ArgumentPlace& p = piece(2 * index_ + 1);
    // A position that differs from the recorded one leaves fixed mode for the rest of the list.
    if (at_ == p.position) return &p;
    leaveFixed();
    return nullptr;
}

std::size_t BuiltinArguments::position() const {
    return fixed_ != nullptr ? at_ : source_.position();
}

void BuiltinArguments::seek(std::size_t position) {
    if (fixed_ != nullptr) {
        at_ = position;
    } else {
        source_.seek(position);
    }
}

ScriptValue BuiltinArguments::number() {
    ScriptValue v = evaluateArgument();
    if (v.is(ValueType::Char) || v.is(ValueType::String)) refuse();
    return v;
}

int BuiltinArguments::integer() {
    ScriptValue v = evaluateArgument();
    if (!v.is(ValueType::Int)) refuse();
    return v.asInt();
}

int BuiltinArguments::wholeNumber() {
    ScriptValue scratch;
    const ScriptValue& v = argumentView(scratch);
    if (v.is(ValueType::String)) refuse();
    return integerArgument(v);
}

ScriptValue BuiltinArguments::value() {
    return evaluateArgument();
}

ScriptValue BuiltinArguments::textArgument(bool nonEmpty) {
    ScriptValue v = evaluateArgument();
    if (!v.is(ValueType::String) || (nonEmpty && v.asString().empty())) refuse();
    return v;
}

std::string BuiltinArguments::text() {
    return textArgument(false).asString();
}

std::string BuiltinArguments::nonEmptyText() {
    return textArgument(true).asString();
}

ScriptValue BuiltinArguments::textValue() {
    return textArgument(false);
}

ScriptValue BuiltinArguments::nonEmptyTextValue() {
    return textArgument(true);
}

const ScriptValue& BuiltinArguments::nonEmptyTextView(ScriptValue& scratch) {
    const ScriptValue& v = argumentView(scratch);
    if (!v.is(ValueType::String) || v.asString().empty()) refuse();
    return v;
}

Token BuiltinArguments::word() {
    Token t;
    if (ArgumentPlace* p = fixedArgument()) {
        t = p->token;
        // In fixed mode the recorded token is taken and reading jumps past it, without going
        // through the source.
        at_ = p->after;
    } else {
        t = source_.next();
    }
    if (!t.is(TokenKind::Word)) refuse();
    return t;
}

std::string BuiltinArguments::destination() {
    return std::string(destinationWord().text());
}

Token BuiltinArguments::destinationWord() {
    separate();
    return word();
}

TextDestination BuiltinArguments::textDestination() {
    separate();
    const std::size_t start = position();
    Token name = word();
    // The name is read, then the position is restored so that the same argument can be read again
    // as a value.
    seek(start);
    TextDestination destination{name, ScriptValue()};
    ScriptValue scratch;
    destination.inPlace = inPlace(scratch);
    // A value read into scratch rather than in place is kept as the value read.
    if (destination.inPlace == &scratch) {
        destination.inPlace = nullptr;
        destination.current = std::move(scratch);
    } else if (destination.inPlace == nullptr) {
        ArgumentPlace* p = fixedArgument();
        destination.current = p != nullptr ? interpreter_.evaluate(at_, *p) : source_.evaluate();
    }
    if (!destination.value().is(ValueType::String)) refuse();
    return destination;
}

ArrayRef BuiltinArguments::arrayReference() {
    separate();
    // Array references are always read as tokens, so fixed mode is left first, and the source is
    // rewound to the name before readArrayRef.
    leaveFixed();
    const std::size_t start = source_.position();
    word();
    if (!source_.next().is(TokenKind::Bracket, '[')) refuse();
    source_.seek(start);
    return *readArrayRef(source_);
}

void BuiltinArguments::close() {
    if (fixed_ != nullptr) {
        const ArgumentPlace& last = piece(2 * count_);
        // The list closes by its recorded place only when the last argument was reached and
        // reading stands at the closing place; otherwise a ")" token must follow.
        const bool closing = index_ + 1 == count_ && at_ == last.position;
        if (closing) at_ = last.after;
        leaveFixed();
        if (closing) return;
    }
    Token t = source_.next();
    if (!t.is(TokenKind::Parenthesis, ')')) {
        throw CInterpreterException(ErrorCode::MissingCloseParen, t.text());
    }
}

}  // namespace numiko
