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
    if (formsEnabled_) ++textReadings_;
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

// Most parameter lists are a few scalars; they are read from the text once and bound from
// that list afterwards. Lists with arrays, stray tokens or errors are read every time.
void ScriptInterpreter::bindPlainParameters(const FunctionEntry& function, std::size_t& cursor,
                                            ArgumentSpan arguments) {
    if (function.shape == ParameterShape::Unknown) {
        function.shape =
            readPlainParameters(function) ? ParameterShape::Plain : ParameterShape::General;
    }
    if (function.shape == ParameterShape::General) {
        bindParameters(cursor, arguments);
        return;
    }
    // A call at a depth met before finds each parameter at its place in the scope.
    const std::uint32_t scope = scopePath_.current();
    std::uint32_t place = 0;
    std::size_t next = arguments.begin;
    for (const Parameter& p : function.parameters) {
        ScriptValue argument = takeArgumentAs(arguments, next, p.type);
        if (ScriptValue* variable = variables_.declaredAt(scope, place++, p.nameId)) {
            *variable = std::move(argument);
        } else {
            declareVariable(Scope::Local, p.nameId, argument);
        }
    }
    cursor = function.bodyPosition;
}

bool ScriptInterpreter::readPlainParameters(const FunctionEntry& function) {
    std::size_t cursor = function.parameterPosition;
    if (!nextToken(cursor).is(TokenKind::Parenthesis, '(')) return false;
    std::vector<Parameter> parameters;
    for (Token t = nextToken(cursor);; t = nextToken(cursor)) {
        if (t.is(TokenKind::Parenthesis, ')')) break;
        if (t.is(TokenKind::Comma)) continue;
        auto type = declaredType(t.keyword());
        if (!t.is(TokenKind::Keyword) || !type || *type == ValueType::Void) return false;
        Token name = nextToken(cursor);
        if (!name.is(TokenKind::Word) || peekToken(cursor).is(TokenKind::Bracket, '[')) {
            return false;
        }
        parameters.push_back(Parameter{*type, name.nameId()});
    }
    function.parameters = std::move(parameters);
    function.bodyPosition = cursor;
    return true;
}

ScriptValue ScriptInterpreter::takeArgument(ArgumentSpan arguments, std::size_t& next) const {
    return next < arguments.end ? arguments_[next++] : ScriptValue();
}

// The next argument converted to a parameter's type. The argument stack is emptied after
// binding, so an argument of the type moves into the parameter, and a whole float (f(n - 1))
// becomes an int as toInt makes it, its low 32 bits, without the general conversion.
ScriptValue ScriptInterpreter::takeArgumentAs(ArgumentSpan arguments, std::size_t& next,
                                              ValueType type) {
    if (next < arguments.end) {
        ScriptValue& argument = arguments_[next];
        if (argument.type() == type) {
            ++next;
            return std::move(argument);
        }
        const std::int64_t* whole = argument.wholeFloat();
        if (whole != nullptr && type == ValueType::Int) {
            ++next;
            return ScriptValue::ofInt(static_cast<int>(static_cast<std::uint32_t>(*whole)));
        }
    }
    return convertValue(takeArgument(arguments, next), type, radix_);
}

}  // namespace numiko
