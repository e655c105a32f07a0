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

BuiltinArguments::BuiltinArguments(ScriptInterpreter& interpreter, std::size_t& cursor,
                                   std::string_view name, ArgumentDetail detail)
    : interpreter_(interpreter), cursor_(cursor), name_(name), detail_(detail) {
    interpreter_.expectOpenParen(cursor_);
}

void BuiltinArguments::refuse() const {
    if (detail_ == ArgumentDetail::BareName) {
        throw CInterpreterException(ErrorCode::BadArgument, name_);
    }
    raiseBadArgument(name_);
}

void BuiltinArguments::separate() {
    if (!separated_) interpreter_.expectComma(cursor_);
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
    Token next = interpreter_.peekToken(cursor_);
    if (next.is(TokenKind::Comma) || next.is(TokenKind::Parenthesis, ')') ||
        next.is(TokenKind::Semicolon) || next.is(TokenKind::End)) {
        refuse();
    }
    return interpreter_.evaluate(cursor_);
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

Token BuiltinArguments::word() {
    Token t = interpreter_.nextToken(cursor_);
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
    std::size_t start = cursor_;
    Token name = word();
    cursor_ = start;
    ScriptValue current = interpreter_.evaluate(cursor_);
    if (!current.is(ValueType::String)) refuse();
    return {name, std::move(current)};
}

ArrayRef BuiltinArguments::arrayReference() {
    separate();
    std::size_t start = cursor_;
    word();
    Token bracket = interpreter_.nextToken(cursor_);
    if (!bracket.is(TokenKind::Bracket, '[')) refuse();
    cursor_ = start;
    return *interpreter_.parseArrayRef(cursor_);
}

void BuiltinArguments::close() {
    interpreter_.expectCloseParen(cursor_);
}

}  // namespace numiko
