// Declarations met while a function runs: local declaration statements and the binding of
// a call's arguments to the parameters written in the function's text.
#include "interpreter/script_interpreter.h"
#include "interpreter/value_conversion.h"

namespace numiko {

void ScriptInterpreter::declareLocals(std::size_t& cursor) {
    Token first = nextToken(cursor);
    auto type = declaredType(first.keyword());
    if (!type || *type == ValueType::Void) {
        putBack(first, cursor);
        return;
    }
    for (;;) {
        Token name = nextToken(cursor);
        if (!name.is(TokenKind::Word)) {
            throw CInterpreterException(ErrorCode::BadLocalDeclaration, name.text());
        }
        std::optional<ArrayRef> ref;
        if (peekToken(cursor).is(TokenKind::Bracket, '[')) {
            putBack(name, cursor);
            ref = parseArrayRef(cursor);
        }
        Token t = nextToken(cursor);
        ScriptValue initial = ScriptValue::zeroOf(*type);
        if (t.is(TokenKind::Assignment)) {
            initial = convertValue(evaluate(cursor), *type, radix_);
            t = nextToken(cursor);
        }
        if (ref) {
            declareArray(Scope::Local, *ref, initial);
        } else {
            declareVariable(Scope::Local, name.nameId(), initial);
        }
        if (t.is(TokenKind::Semicolon)) return;
        if (!t.is(TokenKind::Comma)) {
            // Something other than "," or ";" after a declarator: "int a = 1 2;".
            throw CInterpreterException(ErrorCode::MissingSemicolon, t.text());
        }
    }
}

// Each call binds the arguments it read itself; a missing argument is a string with no
// text, converted to the parameter's type.
void ScriptInterpreter::bindParameters(std::size_t& cursor, ArgumentSpan arguments) {
    expectOpenParen(cursor);
    std::size_t next = arguments.begin;
    for (;;) {
        Token t = nextToken(cursor);
        if (t.is(TokenKind::Parenthesis, ')')) return;
        if (t.is(TokenKind::End)) throw CInterpreterException(ErrorCode::MissingCloseParen, "");
        if (!t.is(TokenKind::Keyword)) continue;
        auto type = declaredType(t.keyword());
        if (!type || *type == ValueType::Void) {
            throw CInterpreterException(ErrorCode::BadArgument, t.text());
        }
        Token name = nextToken(cursor);
        if (!name.is(TokenKind::Word)) {
            throw CInterpreterException(ErrorCode::BadArgument, name.text());
        }
        if (peekToken(cursor).is(TokenKind::Bracket, '[')) {
            putBack(name, cursor);
            bindArrayParameter(*parseArrayRef(cursor), *type, arguments, next);
            continue;
        }
        ScriptValue argument = takeArgument(arguments, next);
        declareVariable(Scope::Local, name.nameId(), convertValue(argument, *type, radix_));
    }
}

ScriptValue ScriptInterpreter::takeArgument(ArgumentSpan arguments, std::size_t& next) const {
    return next < arguments.end ? arguments_[next++] : ScriptValue();
}

}  // namespace numiko
