// Running compiled forms: each case does what the reading routine it was compiled from does
// when it reads that text, in the same order and with the same errors.
#include <string>
#include <tuple>

#include "interpreter/compiled_forms.h"
#include "interpreter/script_interpreter.h"
#include "interpreter/typed_operators.h"
#include "interpreter/value_conversion.h"
#include "interpreter/value_text.h"

namespace numiko {
namespace {

[[gnu::always_inline]] inline ValueType resultTypeOf(ResultRule rule, const ScriptValue& a,
                                                     const ScriptValue& b) {
    switch (rule) {
        case ResultRule::LeftType:
            return a.type();
        case ResultRule::Additive:
            return a.is(ValueType::String) || b.is(ValueType::String) ? ValueType::String
                                                                      : ValueType::Float;
        default:
            return ValueType::Float;
    }
}

// An int, a char or a float held as a whole number.
bool isWholeOperand(const ScriptValue& v) {
    return v.is(ValueType::Int) || v.is(ValueType::Char) || v.wholeFloat() != nullptr;
}

}  // namespace

ScriptValue* ScriptInterpreter::lookUpSlot(const VariableSlot& slot) {
    slot.variable = findVariable(slot.word.nameId());
    slot.generation = variables_.generation();
    slot.scope = scopePath_.current();
    return slot.variable;
}

void ScriptInterpreter::failSubscript(int subscript) {
    throw CInterpreterException(ErrorCode::MissingCloseBracket, intText(subscript));
}

void ScriptInterpreter::failUndeclared(const VariableSlot& slot) {
    throw CInterpreterException(ErrorCode::UndeclaredVariable, slot.word.text());
}

// Reads the subscripts as parseArrayRef does and finds the element they name; null when no
// such variable exists, with the subscripts left in `subscripts`.
ScriptValue* ScriptInterpreter::formElement(const Form& f, Subscripts& subscripts) {
    const std::size_t count = f.subscripts.size();
    for (std::size_t k = 0; k < count; ++k) {
        const int subscript = formInt(*f.subscripts[k]);
        if (subscript < 0) failSubscript(subscript);
        subscripts.values[k] = subscript;
    }
    subscripts.count = count;
    std::optional<std::uint32_t> parent = f.slot.word.nameId();
    for (std::size_t k = 0; parent && k + 1 < subscripts.count; ++k)
        parent = names_.findElement(*parent, subscripts.values[k]);
    if (!parent) return nullptr;
    // The last subscript picks the element from its row, which remembers what was found.
    const std::uint32_t scope = scopePath_.current();
    if (f.row == nullptr || f.rowParent != *parent || f.rowScope != scope) {
        f.row = &elementRows_[(std::uint64_t{scope} << 32) | *parent];
        f.rowParent = *parent;
        f.rowScope = scope;
    }
    ElementRow& row = *f.row;
    if (row.generation != variables_.generation()) {
        elementRowBytes_ -= row.variables.capacity() * sizeof(ScriptValue*);
        std::vector<ScriptValue*>().swap(row.variables);
        row.generation = variables_.generation();
    }
    const auto last = static_cast<std::size_t>(subscripts.values[subscripts.count - 1]);
    if (last < row.variables.size() && row.variables[last] != nullptr) {
        return row.variables[last];
    }
    return elementMissedInRow(row, *parent, last);
}

// The element parent[last] looked up by name, remembered in the row when found.
ScriptValue* ScriptInterpreter::elementMissedInRow(ElementRow& row, std::uint32_t parent,
                                                   std::size_t last) {
    std::optional<std::uint32_t> id = names_.findElement(parent, static_cast<int>(last));
    ScriptValue* variable = id ? findVariable(*id) : nullptr;
    if (variable != nullptr && last < kMaxRowLength) {
        if (last >= row.variables.size()) {
            elementRowBytes_ -= row.variables.capacity() * sizeof(ScriptValue*);
            row.variables.resize(last + 1, nullptr);
            elementRowBytes_ += row.variables.capacity() * sizeof(ScriptValue*);
        }
        row.variables[last] = variable;
    }
    return variable;
}

ArrayRef ScriptInterpreter::formArrayRef(const Form& f, const Subscripts& subscripts) const {
    ArrayRef ref;
    ref.baseName = std::string(f.slot.word.text());
    ref.subscripts = subscripts.vector();
    ref.elementName = elementName(ref.baseName, ref.subscripts);
    return ref;
}

ScriptValue* ScriptInterpreter::requiredElement(const Form& f) {
    Subscripts subscripts;
    ScriptValue* variable = formElement(f, subscripts);
    if (variable == nullptr) {
        throw CInterpreterException(ErrorCode::UndeclaredVariable,
                                    formArrayRef(f, subscripts).elementName);
    }
    return variable;
}

// The operands of a binary form, left first. Variables, elements and constants are read in
// place (the left one only when nothing to its right can change it); others are computed
// into the copies.
std::pair<const ScriptValue*, const ScriptValue*> ScriptInterpreter::binaryOperands(
    const Form& f, ScriptValue& leftCopy, ScriptValue& rightCopy) {
    auto inPlace = [&](const Form& operand) -> const ScriptValue* {
        switch (operand.kind) {
            case FormKind::Constant:
                return &operand.constant;
            case FormKind::Variable:
                return requiredVariable(operand.slot);
            case FormKind::Element:
                return operand.pure ? requiredElement(operand) : nullptr;
            default:
                return nullptr;
        }
    };
    const ScriptValue* left =
        f.b->pure || f.a->kind == FormKind::Constant ? inPlace(*f.a) : nullptr;
    if (left == nullptr) {
        leftCopy = evalForm(*f.a);
        left = &leftCopy;
    }
    const ScriptValue* right = inPlace(*f.b);
    if (right == nullptr) {
        rightCopy = evalForm(*f.b);
        right = &rightCopy;
    }
    return {left, right};
}

// A variable's or constant's value in place (reading a variable may raise "undeclared", as
// reading its value would); null for other forms.
const ScriptValue* ScriptInterpreter::plainOperand(const Form& f) {
    if (f.kind == FormKind::Variable) return requiredVariable(f.slot);
    if (f.kind == FormKind::Constant) return &f.constant;
    return nullptr;
}

// toInt of the form's value; an int operation of int operands gives its int directly.
int ScriptInterpreter::formInt(const Form& f) {
    if (f.kind == FormKind::Variable) {
        const ScriptValue* v = requiredVariable(f.slot);
        if (v->is(ValueType::Int)) return v->asInt();
    } else if (f.kind == FormKind::Binary && f.op < BinaryOp::LogicalAnd) {
        // i + 1, i * n: two plain operands read in place.
        const ScriptValue* left = plainOperand(*f.a);
        const ScriptValue* right = left != nullptr ? plainOperand(*f.b) : nullptr;
        if (right != nullptr && left->is(ValueType::Int) && right->is(ValueType::Int)) {
            return intOutcome(f.op, f.text, left->asInt(), right->asInt());
        }
    }
    return formIntInGeneral(f);
}

// formInt for what its shortcuts do not take.
int ScriptInterpreter::formIntInGeneral(const Form& f) {
    return toInt(evalForm(f));
}

// conditionTruth of the form's value, a comparison of ints without making the value.
bool ScriptInterpreter::formTruth(const Form& f) {
    if (f.kind == FormKind::Binary && f.op < BinaryOp::LogicalAnd) {
        const ScriptValue* left = plainOperand(*f.a);
        const ScriptValue* right = left != nullptr ? plainOperand(*f.b) : nullptr;
        if (right != nullptr && left->is(ValueType::Int) && right->is(ValueType::Int)) {
            return intOutcome(f.op, f.text, left->asInt(), right->asInt()) != 0;
        }
    }
    return formTruthInGeneral(f);
}

// formTruth for what its shortcut does not take.
bool ScriptInterpreter::formTruthInGeneral(const Form& f) {
    if (f.kind == FormKind::Binary && f.op < BinaryOp::LogicalAnd) {
        ScriptValue leftCopy;
        ScriptValue rightCopy;
        auto [left, right] = binaryOperands(f, leftCopy, rightCopy);
        if (left->is(ValueType::Int) && right->is(ValueType::Int)) {
            return intOutcome(f.op, f.text, left->asInt(), right->asInt()) != 0;
        }
        return conditionTruth(
            applyBinary(f.op, f.text, *left, *right, resultTypeOf(f.rule, *left, *right), radix_));
    }
    return conditionTruth(evalForm(f));
}

// The forms met most often are run here; the others in formOther, so that this routine
// stays small.
ScriptValue ScriptInterpreter::evalForm(const Form& f) {
    switch (f.kind) {
        case FormKind::Constant:
            return f.constant;
        case FormKind::Variable:
            return *requiredVariable(f.slot);
        case FormKind::Element:
            return *requiredElement(f);
        case FormKind::PostIncrement:
        case FormKind::PostIncrementElement: {
            ScriptValue* variable =
                f.kind == FormKind::PostIncrement ? requiredVariable(f.slot) : requiredElement(f);
            if (variable->is(ValueType::Int)) {
                const int before = variable->asInt();
                *variable = ScriptValue::ofInt(
                    static_cast<int>(static_cast<std::uint32_t>(before) + f.delta));
                return ScriptValue::ofInt(before);
            }
            ScriptValue before = *variable;
            *variable = increment(before, f.delta);
            return before;
        }
        case FormKind::Binary:
            return binaryForm(f);
        case FormKind::Assign:
            return assignForm(f);
        default:
            return otherForm(f);
    }
}

ScriptValue ScriptInterpreter::binaryForm(const Form& f) {
    ScriptValue leftCopy;
    ScriptValue rightCopy;
    auto [left, right] = binaryOperands(f, leftCopy, rightCopy);
    ValueType resultType = resultTypeOf(f.rule, *left, *right);
    if (f.op < BinaryOp::LogicalAnd) {
        if (left->is(ValueType::Int) && right->is(ValueType::Int)) {
            return intBinary(f.op, f.text, left->asInt(), right->asInt(), resultType);
        }
        // Whole numbers, one of them a float: the float arithmetic's own shortcut.
        if (isWholeOperand(*left) && isWholeOperand(*right) &&
            (left->wholeFloat() != nullptr || right->wholeFloat() != nullptr)) {
            if (auto v = wholeFloatOp(f.op, *left, *right, resultType, radix_)) {
                return std::move(*v);
            }
        }
    }
    return applyBinary(f.op, f.text, *left, *right, resultType, radix_);
}

ScriptValue ScriptInterpreter::otherForm(const Form& f) {
    switch (f.kind) {
        case FormKind::Negate:
            return negate(evalForm(*f.a));
        case FormKind::Not:
            return logicalNot(evalForm(*f.a));
        case FormKind::Complement:
            return complement(evalForm(*f.a));
        case FormKind::PreIncrement: {
            ScriptValue result = increment(evalForm(*f.a), f.delta);
            if (f.hasSlot) {
                if (ScriptValue* variable = slotVariable(f.slot)) storeInto(*variable, result);
            }
            return result;
        }
        case FormKind::PreIncrementElement: {
            ScriptValue* variable = requiredElement(f);
            ScriptValue result = increment(*variable, f.delta);
            storeInto(*variable, result);
            return result;
        }
        case FormKind::Conditional: {
            ScriptValue condition = evalForm(*f.a);
            ScriptValue whenTrue = evalForm(*f.b);
            ScriptValue whenFalse = evalForm(*f.c);
            return truthByType(condition) ? std::move(whenTrue) : std::move(whenFalse);
        }
        case FormKind::AssignElement:
            return assignElementForm(f);
        case FormKind::Compound:
        case FormKind::CompoundElement:
            return compoundForm(f);
        case FormKind::Call:
            return callForm(f, true);
        case FormKind::Builtin:
            return builtinForm(f);
        default:
            return evalForm(f);
    }
}

ScriptValue ScriptInterpreter::assignForm(const Form& f) {
    if (f.append != nullptr) {
        ScriptValue* variable = slotVariable(f.slot);
        if (variable != nullptr && variable->is(ValueType::String)) {
            ScriptValue more = evalForm(*f.append);
            appendInPlace(*variable, more);
            return *variable;
        }
    }
    ScriptValue right = evalForm(*f.a);
    if (ScriptValue* variable = slotVariable(f.slot)) storeInto(*variable, right);
    return right;
}

ScriptValue ScriptInterpreter::assignElementForm(const Form& f) {
    Subscripts subscripts;
    ScriptValue* variable = formElement(f, subscripts);
    if (variable == nullptr) {
        ArrayRef ref = formArrayRef(f, subscripts);
        if (refersToArray(ref)) {
            // The whole array: copied from another, taken from a call's result or filled.
            switch (f.arrayAssignment) {
                case ArrayAssignment::Copy: {
                    Subscripts sourceSubscripts;
                    formElement(*f.a, sourceSubscripts);
                    return copyArray(ref, formArrayRef(*f.a, sourceSubscripts));
                }
                case ArrayAssignment::CallResult:
                    if (f.a->kind == FormKind::Call) {
                        callForm(*f.a, false);
                    } else {
                        builtinForm(*f.a);
                    }
                    assignReturnedArray(ref);
                    return ScriptValue::ofInt(static_cast<int>(ref.subscripts.size()));
                case ArrayAssignment::Fill:
                    return fillArray(ref, evalForm(*f.a));
            }
        }
        ScriptValue right = evalForm(*f.a);
        if (ScriptValue* later = findVariableNamed(ref.elementName)) storeInto(*later, right);
        return right;
    }
    ScriptValue right = evalForm(*f.a);
    storeInto(*variable, right);
    return right;
}

ScriptValue ScriptInterpreter::compoundForm(const Form& f) {
    ScriptValue* variable = nullptr;
    if (f.kind == FormKind::CompoundElement) {
        Subscripts subscripts;
        variable = formElement(f, subscripts);
        if (variable == nullptr) {
            throw CInterpreterException(ErrorCode::UndeclaredVariable,
                                        formArrayRef(f, subscripts).elementName);
        }
    } else {
        variable = requiredVariable(f.slot);
    }
    ScriptValue right = evalForm(*f.a);
    if (variable->is(ValueType::String) && f.op == BinaryOp::Add) {
        appendInPlace(*variable, right);
        return *variable;
    }
    if (variable->is(ValueType::Int) && right.is(ValueType::Int) && f.op < BinaryOp::LogicalAnd) {
        *variable = intBinary(f.op, f.text, variable->asInt(), right.asInt(), ValueType::Int);
        return *variable;
    }
    ScriptValue result = applyBinary(f.op, f.text, *variable, right, variable->type(), radix_);
    *variable = result;
    return result;
}

ScriptValue ScriptInterpreter::callForm(const Form& f, bool takeResult) {
    const FunctionEntry& function = *f.function;
    ArgumentSpan span{arguments_.size(), 0};
    Subscripts subscripts;
    for (std::size_t i = 0; i < f.arguments.size(); ++i) {
        const Form& argument = *f.arguments[i];
        ScriptValue v;
        if (f.elementArgument[i]) {
            ScriptValue* variable = formElement(argument, subscripts);
            if (variable == nullptr) {
                ArrayRef ref = formArrayRef(argument, subscripts);
                if (refersToArray(ref)) {
                    pushArrayLayout(ref, arguments_);
                    continue;
                }
                throw CInterpreterException(ErrorCode::UndeclaredVariable, ref.elementName);
            }
            v = *variable;
        } else {
            v = evalForm(argument);
        }
        bool text = v.is(ValueType::String);
        arguments_.push_back(std::move(v));
        if (text) checkMemory(f.argumentFirst[i].text());
    }
    span.end = arguments_.size();
    callFunction(function, f.token.nameId(), f.text, span);
    if (!takeResult) return ScriptValue();
    if (function.returnType == ValueType::Void) return ScriptValue::ofInt(0);
    return popValue();
}

ScriptValue ScriptInterpreter::builtinForm(const Form& f) {
    std::size_t cursor = f.token.end();
    ScriptValue v = callBuiltinAt(f.token, cursor);
    // Every built-in reads its arguments up to its own ")".
    if (cursor != f.end) throw CInterpreterException(ErrorCode::Syntax, f.text);
    return v;
}

BlockResult ScriptInterpreter::runBlock(const Block& block, std::size_t& cursor) {
    stackGuard_.check(std::string_view("{"));
    for (const Step& s : block.steps) {
        checkStop();
        switch (s.kind) {
            case StepKind::Expression: {
                const std::size_t mark = valueStack_.size();
                evalForm(*s.form);
                dropValuesAbove(mark);
                break;
            }
            case StepKind::Call: {
                const std::size_t mark = valueStack_.size();
                callForm(*s.form, false);
                dropValuesAbove(mark);
                break;
            }
            case StepKind::Reread:
                if (!rereadStep(s, cursor)) return blockRest(cursor, s.depth);
                break;
            case StepKind::If: {
                std::size_t at = 0;
                const Block* branch = formTruth(*s.form) ? s.body : s.orElse;
                if (branch != nullptr) {
                    BlockResult r = runBlock(*branch, at);
                    if (r != BlockResult::Normal) return r;
                }
                break;
            }
            case StepKind::While:
            case StepKind::For:
                if (runLoopStep(s) == BlockResult::Return) return BlockResult::Return;
                break;
            case StepKind::ReturnVoid:
                return BlockResult::Return;
            case StepKind::ReturnValue:
                pushValue(evalForm(*s.form));
                return BlockResult::Return;
            case StepKind::ReturnElement:
                returnElementStep(s);
                return BlockResult::Return;
            case StepKind::Break:
                return BlockResult::Break;
            case StepKind::Continue:
                return BlockResult::Continue;
        }
    }
    cursor = block.end;
    return BlockResult::Normal;
}

// A built-in call or declaration read from the text; false (with the cursor where the
// reading ended) when it ended elsewhere than expected, so the rest of the block is read as
// text.
bool ScriptInterpreter::rereadStep(const Step& s, std::size_t& cursor) {
    std::size_t at = s.start;
    Token first = nextToken(at);
    int depth = s.depth;
    executeStatement(first, at, depth);
    if (at == s.end) return true;
    cursor = at;
    return false;
}

// A for or while loop: Return when its body returned, else Normal.
BlockResult ScriptInterpreter::runLoopStep(const Step& s) {
    const bool isFor = s.kind == StepKind::For;
    if (isFor) evalForm(*s.init);
    for (;;) {
        checkStop();
        checkLoopMemory(isFor ? std::string_view("for") : std::string_view("while"));
        if (!formTruth(*s.form)) break;
        std::size_t at = 0;
        BlockResult r = runBlock(*s.body, at);
        if (r == BlockResult::Return) return r;
        if (r == BlockResult::Break) break;
        if (isFor) evalForm(*s.step);
    }
    return BlockResult::Normal;
}

void ScriptInterpreter::returnElementStep(const Step& s) {
    Subscripts subscripts;
    if (formElement(*s.init, subscripts) == nullptr) {
        ArrayRef ref = formArrayRef(*s.init, subscripts);
        if (refersToArray(ref)) {
            returnArray(ref);
            return;
        }
    }
    pushValue(evalForm(*s.form));
}

}  // namespace numiko
