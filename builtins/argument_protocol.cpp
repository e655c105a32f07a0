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
    if (!separated_) {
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
    if (const ScriptValue* v = source_.evaluateInPlace(scratch)) return *v;
    scratch = presentArgument();
    return scratch;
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
    ScriptValue v = evaluateArgument();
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
    Token t = source_.next();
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
    const std::size_t start = source_.position();
    Token name = word();
    source_.seek(start);
    TextDestination destination{name, ScriptValue()};
    ScriptValue scratch;
    destination.inPlace = source_.evaluateInPlace(scratch);
    // A value read into scratch rather than in place is kept as the value read.
    if (destination.inPlace == &scratch) {
        destination.inPlace = nullptr;
        destination.current = std::move(scratch);
    } else if (destination.inPlace == nullptr) {
        destination.current = source_.evaluate();
    }
    if (!destination.value().is(ValueType::String)) refuse();
    return destination;
}

ArrayRef BuiltinArguments::arrayReference() {
    separate();
    const std::size_t start = source_.position();
    word();
    if (!source_.next().is(TokenKind::Bracket, '[')) refuse();
    source_.seek(start);
    return *readArrayRef(source_);
}

void BuiltinArguments::close() {
    Token t = source_.next();
    if (!t.is(TokenKind::Parenthesis, ')')) {
        throw CInterpreterException(ErrorCode::MissingCloseParen, t.text());
    }
}

}  // namespace numiko
