#include "builtins/argument_protocol.h"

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
                                   std::string_view name)
    : interpreter_(interpreter), cursor_(cursor), name_(name) {
    interpreter_.expectOpenParen(cursor_);
}

void BuiltinArguments::separate() {
    if (!first_) interpreter_.expectComma(cursor_);
    first_ = false;
}

// An argument left out ("f(, 2)", "f()") is a wrong argument of the built-in rather than a
// stray separator in an expression.
ScriptValue BuiltinArguments::evaluateArgument() {
    separate();
    Token next = interpreter_.peekToken(cursor_);
    if (next.is(TokenKind::Comma) || next.is(TokenKind::Parenthesis, ')') ||
        next.is(TokenKind::Semicolon) || next.is(TokenKind::End)) {
        raiseBadArgument(name_);
    }
    return interpreter_.evaluate(cursor_);
}

ScriptValue BuiltinArguments::number() {
    ScriptValue v = evaluateArgument();
    if (v.is(ValueType::Char) || v.is(ValueType::String)) raiseBadArgument(name_);
    return v;
}

int BuiltinArguments::integer() {
    ScriptValue v = evaluateArgument();
    if (!v.is(ValueType::Int)) raiseBadArgument(name_);
    return v.asInt();
}

ArrayRef BuiltinArguments::arrayReference() {
    separate();
    std::size_t start = cursor_;
    Token word = interpreter_.nextToken(cursor_);
    if (!word.is(TokenKind::Word)) raiseBadArgument(name_);
    Token bracket = interpreter_.nextToken(cursor_);
    if (!bracket.is(TokenKind::Bracket, '[')) raiseBadArgument(name_);
    cursor_ = start;
    return *interpreter_.parseArrayRef(cursor_);
}

void BuiltinArguments::close() {
    interpreter_.expectCloseParen(cursor_);
}

}  // namespace numiko
