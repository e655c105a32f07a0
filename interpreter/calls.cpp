// Calls of program functions and built-ins. Each call reads and binds its own arguments;
// results come back through the value stack.
#include "builtins/builtin_table.h"
#include "interpreter/script_interpreter.h"

namespace numiko {

std::vector<ScriptValue> ScriptInterpreter::readArguments(std::size_t& cursor) {
    expectOpenParen(cursor);
    std::vector<ScriptValue> arguments;
    for (;;) {
        Token t = nextToken(cursor);
        if (t.is(TokenKind::Parenthesis, ')')) return arguments;
        if (t.is(TokenKind::Comma)) continue;
        if (t.is(TokenKind::End)) throw CInterpreterException(ErrorCode::MissingCloseParen, "");
        putBack(t, cursor);
        if (t.is(TokenKind::Word) && peekToken(t.end()).is(TokenKind::Bracket, '[')) {
            std::size_t save = cursor;
            ArrayRef ref = *parseArrayRef(cursor);
            if (refersToArray(ref)) {
                pushArrayLayout(ref, arguments);
                continue;
            }
            cursor = save;
        }
        arguments.push_back(evaluate(cursor));
    }
}

void ScriptInterpreter::callFunction(std::uint32_t nameId, std::string_view name,
                                     std::vector<ScriptValue> arguments) {
    auto it = functions_.find(nameId);
    if (it == functions_.end()) throw CInterpreterException(ErrorCode::FunctionNotFound, name);
    stackGuard_.check(name, StackGuard::kCallMargin);
    std::size_t cursor = it->second.parameterPosition;
    scopePath_.enter(nameId);
    bindParameters(cursor, arguments);
    executeBlock(cursor);
    scopePath_.leave();
}

ScriptValue ScriptInterpreter::callInExpression(const Token& name, std::size_t& cursor) {
    callFunction(name.nameId(), name.text(), readArguments(cursor));
    if (functions_.at(name.nameId()).returnType == ValueType::Void) return ScriptValue::ofInt(0);
    return popValue();
}

ScriptValue ScriptInterpreter::callBuiltinAt(const Token& name, std::size_t& cursor) {
    auto value = callBuiltin(*this, name.text(), cursor);
    if (!value) throw CInterpreterException(ErrorCode::FunctionNotFound, name.text());
    return std::move(*value);
}

}  // namespace numiko
