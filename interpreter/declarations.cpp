// Declarations met while a function runs: local declaration statements and the binding of
// a call's arguments to the parameters written in the function's text, read from the text
// or run from what the form compiler read of them (compiled_forms.cpp).
#include <algorithm>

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

// A local declaration run from its form, as declareLocals reads it: each declarator's sizes,
// then its value converted to the type, then the variable or array, in the order written.
void ScriptInterpreter::declareListed(const Declaration& declaration) {
    for (const Declarator& one : declaration.declarators) {
        if (one.array == nullptr) {
            declareListedVariable(one, declaration.type);
            continue;
        }
        const ArrayRef ref = declaredArray(*one.array);
        if (!one.array->closed) break;
        declareArray(Scope::Local, ref, declaredValue(one, declaration.type));
    }
    if (declaration.refusal.code != ErrorCode::None) raise(declaration.refusal);
}

// A variable declared again in the scope it was declared in last is the same variable, a run
// never dropping one; it takes its new value as declareVariable gives it.
void ScriptInterpreter::declareListedVariable(const Declarator& one, ValueType type) {
    ScriptValue value = declaredValue(one, type);
    const std::uint32_t scope = scopePath_.current();
    if (one.scope == scope) {
        *one.variable = std::move(value);
        return;
    }
    one.variable = declareVariable(Scope::Local, one.name.nameId(), value);
    one.scope = scope;
}

ScriptValue ScriptInterpreter::declaredValue(const Declarator& one, ValueType type) {
    if (one.initial == nullptr) return ScriptValue::zeroOf(type);
    return convertValue(expressionValue(*one.initial), type, radix_);
}

// The reference parseArrayRef makes of written sizes, each read in turn; a size below zero
// is refused once its "]" is read.
ArrayRef ScriptInterpreter::declaredArray(const ArraySizes& written) {
    ArrayRef ref;
    ref.baseName = std::string(written.word.text());
    ref.baseId = written.word.nameId();
    const std::size_t count = written.sizes.size();
    for (std::size_t k = 0; k < count; ++k) {
        int size = -1;
        if (written.sizes[k] != nullptr) {
            size = toInt(expressionValue(*written.sizes[k]));
            if (size < 0 && (written.closed || k + 1 < count)) failSubscript(size);
        }
        ref.subscripts.push_back(size);
    }
    return ref;
}

// What evaluate gives for a compiled expression, with its stack check.
ScriptValue ScriptInterpreter::expressionValue(const ExpressionForm& e) {
    stackGuard_.check(e.first);
    return evalForm(*e.form);
}

void ScriptInterpreter::raise(const Refusal& refusal) {
    throw CInterpreterException(refusal.code, refusal.detail);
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

// A parameter list is read once, at the first call, and each call binds from what was read:
// with compiled forms every list (the sizes of array parameters as forms), without them a
// list of scalars. Other lists are read from the text at every call.
void ScriptInterpreter::bindPlainParameters(const FunctionEntry& function, std::size_t& cursor,
                                            ArgumentSpan arguments) {
    if (function.shape == ParameterShape::Unknown) function.shape = parameterShape(function);
    if (function.shape != ParameterShape::Plain) {
        bindOtherParameters(function, cursor, arguments);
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

ParameterShape ScriptInterpreter::parameterShape(const FunctionEntry& function) {
    if (!formsEnabled_) {
        return readPlainParameters(function) ? ParameterShape::Plain : ParameterShape::Text;
    }
    if (!listParameters(function)) return ParameterShape::Text;
    const bool arrays = std::any_of(function.parameters.begin(), function.parameters.end(),
                                    [](const Parameter& p) { return p.array != nullptr; });
    const bool plain = !arrays && function.refusal.code == ErrorCode::None;
    return plain ? ParameterShape::Plain : ParameterShape::Listed;
}

// A list with array parameters or text the reading refuses, bound from what was read; a
// list read from the text at every call.
void ScriptInterpreter::bindOtherParameters(const FunctionEntry& function, std::size_t& cursor,
                                            ArgumentSpan arguments) {
    if (function.shape == ParameterShape::Text) {
        bindParameters(cursor, arguments);
        return;
    }
    std::size_t next = arguments.begin;
    for (const Parameter& p : function.parameters) {
        if (p.array == nullptr) {
            declareVariable(Scope::Local, p.nameId, takeArgumentAs(arguments, next, p.type));
            continue;
        }
        // The sizes are read as the text reads them; the argument's layout gives the array.
        const ArrayRef ref = declaredArray(*p.array);
        if (p.array->closed) bindArrayParameter(ref, p.type, arguments, next);
    }
    if (function.refusal.code != ErrorCode::None) raise(function.refusal);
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
