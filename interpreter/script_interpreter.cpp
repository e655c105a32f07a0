#include "interpreter/script_interpreter.h"

#include <algorithm>

#include "interpreter/value_conversion.h"
#include "interpreter/value_text.h"

namespace numiko {
namespace {

// Far more than any script returns or passes at once; a runaway that keeps pushing return
// values nobody pops ends with "out of memory" instead of exhausting the machine.
constexpr std::size_t kMaxStackValues = std::size_t{1} << 20;

// The error kept out of line, so that a push, made at every returned value, stays small.
[[gnu::noinline]] [[noreturn]] void failValueStack() {
    throw CInterpreterException(ErrorCode::OutOfMemory, "return");
}

}  // namespace

ScriptInterpreter::ScriptInterpreter(const BuiltinLibrary& builtins, ConsoleInput input)
    : builtins_(builtins),
      lexer_(names_, builtins, &ScriptInterpreter::isFunctionName, this),
      // The console reads typed lines only for scanf.
      console_(stopRequested_, std::move(input),
               [this](std::size_t bytes) { checkMemoryFor(bytes, "scanf()"); }) {}

bool ScriptInterpreter::isFunctionName(const void* self, std::uint32_t nameId) {
    const auto* interpreter = static_cast<const ScriptInterpreter*>(self);
    return interpreter->functions_.contains(nameId);
}

void ScriptInterpreter::failStop() {
    throw CInterpreterException(ErrorCode::Stopped, "");
}

std::size_t ScriptInterpreter::memoryInUse() const {
    std::int64_t owned = ScriptValue::ownedBytesOnThisThread() - ownedAtStart_;
    std::size_t stacks = (valueStack_.capacity() + arguments_.capacity()) * sizeof(ScriptValue);
    std::size_t calls = scopePath_.bytes() + (running_ ? stackGuard_.bytesInUse() : 0);
    return static_cast<std::size_t>(std::max<std::int64_t>(owned, 0)) + variables_.bytes() +
           names_.bytes() + stacks + forms_.bytes() + arrays_.bytes() +
           programText().size() + lexer_.cacheBytes() + calls;
}

void ScriptInterpreter::checkMemoryFor(std::size_t bytes, std::string_view detail) const {
    if (bytes > memoryBudget_ || memoryInUse() > memoryBudget_ - bytes) failMemory(detail);
}

void ScriptInterpreter::failMemory(std::string_view detail) {
    throw CInterpreterException(ErrorCode::OutOfMemory, detail);
}

void ScriptInterpreter::expectOpenParen(std::size_t& cursor) {
    Token t = nextToken(cursor);
    if (!t.is(TokenKind::Parenthesis, '(')) {
        throw CInterpreterException(ErrorCode::MissingOpenParen, t.text());
    }
}

void ScriptInterpreter::expectCloseParen(std::size_t& cursor) {
    Token t = nextToken(cursor);
    if (!t.is(TokenKind::Parenthesis, ')')) {
        throw CInterpreterException(ErrorCode::MissingCloseParen, t.text());
    }
}

void ScriptInterpreter::expectComma(std::size_t& cursor) {
    Token t = nextToken(cursor);
    if (!t.is(TokenKind::Comma)) throw CInterpreterException(ErrorCode::MissingComma, t.text());
}

void ScriptInterpreter::expectSemicolon(std::size_t& cursor) {
    Token t = nextToken(cursor);
    if (!t.is(TokenKind::Semicolon)) {
        throw CInterpreterException(ErrorCode::MissingSemicolon, t.text());
    }
}

std::uint32_t ScriptInterpreter::scopeId(Scope scope) const {
    return scope == Scope::Global ? ScopePath::kGlobal : scopePath_.current();
}

ScriptValue* ScriptInterpreter::findVariable(std::uint32_t nameId) {
    if (ScriptValue* local = variables_.find(scopePath_.current(), nameId)) return local;
    return variables_.find(ScopePath::kGlobal, nameId);
}

ScriptValue* ScriptInterpreter::findVariable(const Token& word) {
    NameCache& cache = lexer_.nameCache(word);
    if (cache.variableGeneration == variables_.generation() &&
        cache.variableScope == scopePath_.current()) {
        return cache.variable;
    }
    // Kept out of line, so that the answer from the cache stays small enough to inline.
    auto lookUp = [ this, &word, &cache ]() __attribute__((noinline)) {
        cache.variable = findVariable(word.nameId());
        cache.variableGeneration = variables_.generation();
        cache.variableScope = scopePath_.current();
        return cache.variable;
    };
    return lookUp();
}

ScriptValue* ScriptInterpreter::findVariableNamed(const std::string& name) {
    return variableForUpdate(name);
}

namespace {

// A string variable that alone holds its text takes an int's digits in place (digits = k),
// as the conversion would give them (see replaceText). Kept apart, so that storeConverted
// stays small for the stores that never come here.
[[gnu::noinline]] bool takeDigits(ScriptValue& variable, int value) {
    return variable.replaceText(intText(value));
}

}  // namespace

void ScriptInterpreter::storeConverted(ScriptValue& variable, const ScriptValue& value) {
    // An int takes a whole float's low 32 bits, as the conversion gives them (s = f(s) + 1).
    const std::int64_t* whole = value.wholeFloat();
    if (whole != nullptr && variable.isInt()) {
        variable = ScriptValue::ofInt(static_cast<int>(static_cast<std::uint32_t>(*whole)));
        return;
    }
    if (value.isInt() && variable.is(ValueType::String) && takeDigits(variable, value.asInt())) {
        return;
    }
    variable = convertValue(value, variable.type(), radix_);
}

ScriptValue* ScriptInterpreter::variableForUpdate(std::string_view name) {
    auto id = names_.find(name);
    return id ? findVariable(*id) : nullptr;
}

const ScriptValue* ScriptInterpreter::findVariable(std::string_view name) {
    return variableForUpdate(name);
}

void ScriptInterpreter::storeVariable(std::string_view name, const ScriptValue& value) {
    if (ScriptValue* variable = variableForUpdate(name)) storeInto(*variable, value);
}

ScriptValue* ScriptInterpreter::declareVariable(Scope scope, std::uint32_t nameId,
                                                const ScriptValue& value) {
    const std::uint32_t id = scopeId(scope);
    // A call at a depth met before declares its locals again: they take their new values.
    if (ScriptValue* variable = variables_.find(id, nameId)) {
        *variable = value;
        return variable;
    }
    // New variables are where a run's memory grows fastest: arrays, locals of deep calls.
    if (variables_.growthBytes() != 0) checkTableGrowth(nameId);
    ScriptValue* variable = nullptr;
    variables_.declare(id, nameId, value, &variable);
    if (memoryInUse() > memoryBudget_) failMemory(names_.name(nameId));
    return variable;
}

// The variable table grows by doubling, the old table held until the entries have moved:
// a table too large for the budget is never made.
void ScriptInterpreter::checkTableGrowth(std::uint32_t nameId) const {
    checkMemoryFor(variables_.growthBytes(), names_.name(nameId));
}

void ScriptInterpreter::declareVariable(Scope scope, std::string_view name,
                                        const ScriptValue& value) {
    declareVariable(scope, names_.intern(name), value);
}

void ScriptInterpreter::pushValue(ScriptValue value) {
    if (valueStack_.size() >= kMaxStackValues) failValueStack();
    valueStack_.push_back(std::move(value));
}

ScriptValue ScriptInterpreter::popValue() {
    if (valueStack_.empty()) return ScriptValue();
    ScriptValue v = std::move(valueStack_.back());
    valueStack_.pop_back();
    return v;
}

std::string ScriptInterpreter::scopePathText() const {
    if (!running_) return {};
    std::string text = "local";
    for (std::uint32_t id : scopePath_.names()) {
        text += '/';
        text += names_.name(id);
    }
    return text;
}

}  // namespace numiko
