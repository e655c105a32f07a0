// Calls of program functions and built-ins. Each call reads and binds its own arguments;
// results come back through the value stack.
#include "interpreter/script_interpreter.h"

namespace numiko {

// Arguments are stacked as they are read; a call inside an argument list stacks its own
// above them and removes them again once bound.
ArgumentSpan ScriptInterpreter::readArguments(std::size_t& cursor) {
    expectOpenParen(cursor);
    ArgumentSpan span{arguments_.size(), 0};
    for (;;) {
        Token t = nextToken(cursor);
        if (t.is(TokenKind::Parenthesis, ')')) break;
        if (t.is(TokenKind::Comma)) continue;
        if (t.is(TokenKind::End)) throw CInterpreterException(ErrorCode::MissingCloseParen, "");
        putBack(t, cursor);
        if (t.is(TokenKind::Word) && peekToken(t.end()).is(TokenKind::Bracket, '[')) {
            std::size_t save = cursor;
            ArrayRef ref = *parseArrayRef(cursor);
            if (refersToArray(ref)) {
                pushArrayLayout(ref, arguments_);
                continue;
            }
            cursor = save;
        }
        ScriptValue v = evaluate(cursor);
        // Only a text can be large; the number of arguments is bounded by the stack guard.
        bool text = v.is(ValueType::String);
        arguments_.push_back(std::move(v));
        if (text) checkMemory(t.text());
    }
    span.end = arguments_.size();
    return span;
}

const FunctionEntry& ScriptInterpreter::functionOf(const Token& name) {
    NameCache& cache = lexer_.nameCache(name);
    if (cache.function == nullptr) {
        auto it = functions_.find(name.nameId());
        if (it == functions_.end()) {
            throw CInterpreterException(ErrorCode::FunctionNotFound, name.text());
        }
        cache.function = &it->second;
    }
    return *cache.function;
}

void ScriptInterpreter::callFunction(const FunctionEntry& function, std::uint32_t nameId,
                                     std::string_view name, ArgumentSpan arguments) {
    stackGuard_.checkCall(name);
    std::size_t cursor = function.parameterPosition;
    scopePath_.enter(nameId);
    bindPlainParameters(function, cursor, arguments);
    arguments_.erase(arguments_.begin() + static_cast<long>(arguments.begin), arguments_.end());
    runBody(function, cursor);
    scopePath_.leave();
}

// The body of a function whose parameters were bound from their list is always the block
// at the same place: its compiled form is looked up once, not at every call.
BlockResult ScriptInterpreter::runBody(const FunctionEntry& function, std::size_t& cursor) {
    if (!formsEnabled_ || function.shape == ParameterShape::Text) return executeBlock(cursor);
    if (!function.bodyKnown) {
        function.body = blockFormAt(cursor);
        function.bodyKnown = true;
    }
    if (function.body == nullptr) return executeBlock(cursor);
    return runBlock(*function.body, cursor);
}

ScriptValue ScriptInterpreter::callInExpression(const Token& name, std::size_t& cursor) {
    const FunctionEntry& function = functionOf(name);
    callFunction(function, name.nameId(), name.text(), readArguments(cursor));
    if (function.returnType == ValueType::Void) return ScriptValue::ofInt(0);
    return popValue();
}

ScriptValue ScriptInterpreter::callBuiltinAt(const Token& name, std::size_t& cursor) {
    if (formsEnabled_) ++textReadings_;
    TextArguments source(*this, cursor);
    return builtins_.call(*this, name.text(), source);
}

}  // namespace numiko
