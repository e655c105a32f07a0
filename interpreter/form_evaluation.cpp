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

static_assert(VariableStore::kElementNameBit == NameTable::kElementBit);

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
    return v.isInt() || v.is(ValueType::Char) || v.wholeFloat() != nullptr;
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
ScriptValue* ScriptInterpreter::formElementInGeneral(const Form& f, Subscripts& subscripts) {
    const std::size_t count = f.subscripts.size();
    for (std::size_t k = 0; k < count; ++k) {
        const int subscript = formInt(*f.subscripts[k]);
        if (subscript < 0) failSubscript(subscript);
        subscripts.values[k] = subscript;
    }
    subscripts.count = count;
    return elementOfSubscripts(f, subscripts);
}

// The element the read subscripts name, through the form's row.
ScriptValue* ScriptInterpreter::elementOfSubscripts(const Form& f, const Subscripts& subscripts) {
    std::optional<std::uint32_t> parent = f.slot.word.nameId();
    if (subscripts.count > 1) {
        // An element name, once made, keeps its number for the run: the form remembers the
        // one its first subscript named last.
        if (subscripts.values[0] == f.firstSubscript) {
            parent = f.firstParent;
        } else {
            parent = names_.findElement(*parent, subscripts.values[0]);
            if (parent) {
                f.firstSubscript = subscripts.values[0];
                f.firstParent = *parent;
            }
        }
    }
    for (std::size_t k = 1; parent && k + 1 < subscripts.count; ++k)
        parent = names_.findElement(*parent, subscripts.values[k]);
    if (!parent) return nullptr;
    // The last subscript picks the element from its row, which remembers what was found.
    const std::uint32_t scope = scopePath_.current();
    if (f.row == nullptr || f.rowParent != *parent || f.rowScope != scope) {
        f.row = &elementRows_[(std::uint64_t{scope} << 32) | *parent];
        f.rowParent = *parent;
        f.rowScope = scope;
    }
    const auto last = static_cast<std::size_t>(subscripts.values[subscripts.count - 1]);
    return elementInRow(*f.row, *parent, last);
}

// The row of parent's elements as the current scope finds them.
ElementRow& ScriptInterpreter::currentRow(std::uint32_t parent) {
    return elementRows_[(std::uint64_t{scopePath_.current()} << 32) | parent];
}

// The element parent[last] through its row, emptied first when an element name was added
// since it was filled.
ScriptValue* ScriptInterpreter::elementInRow(ElementRow& row, std::uint32_t parent,
                                             std::size_t last) {
    if (row.generation != variables_.elementGeneration()) {
        emptyRow(row, variables_.elementGeneration());
    }
    if (last < row.variables.size() && row.variables[last] != nullptr) {
        return row.variables[last];
    }
    return elementMissedInRow(row, parent, last);
}

// formElement of a one-subscript form once its subscript is read.
ScriptValue* ScriptInterpreter::elementAtSubscript(const Form& f, int subscript,
                                                   Subscripts& subscripts) {
    if (subscript < 0) failSubscript(subscript);
    subscripts.values[0] = subscript;
    subscripts.count = 1;
    return elementOfSubscripts(f, subscripts);
}

// The element parent[last] looked up by name, remembered in the row when found.
ScriptValue* ScriptInterpreter::elementMissedInRow(ElementRow& row, std::uint32_t parent,
                                                   std::size_t last) {
    std::optional<std::uint32_t> id = names_.findElement(parent, static_cast<int>(last));
    ScriptValue* variable = id ? findVariable(*id) : nullptr;
    if (variable != nullptr && last < kMaxRowLength) {
        lengthenRow(row, last + 1);
        row.variables[last] = variable;
    }
    return variable;
}

// Forgets what the row remembers; it is right as of generation.
void ScriptInterpreter::emptyRow(ElementRow& row, std::uint64_t generation) {
    elementRowBytes_ -= row.variables.capacity() * sizeof(ScriptValue*);
    std::vector<ScriptValue*>().swap(row.variables);
    row.generation = generation;
}

// Makes room in the row for at least length elements, counted in the run's memory.
void ScriptInterpreter::lengthenRow(ElementRow& row, std::size_t length) {
    if (row.variables.size() >= length) return;
    elementRowBytes_ -= row.variables.capacity() * sizeof(ScriptValue*);
    row.variables.resize(length, nullptr);
    elementRowBytes_ += row.variables.capacity() * sizeof(ScriptValue*);
}

ArrayRef ScriptInterpreter::formArrayRef(const Form& f, const Subscripts& subscripts) const {
    ArrayRef ref;
    ref.baseName = std::string(f.slot.word.text());
    ref.subscripts = subscripts.vector();
    ref.elementName = elementName(ref.baseName, ref.subscripts);
    return ref;
}

void ScriptInterpreter::failUndeclaredElement(const Form& f, const Subscripts& subscripts) {
    throw CInterpreterException(ErrorCode::UndeclaredVariable,
                                formArrayRef(f, subscripts).elementName);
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

// A variable's, constant's or element's value in place (reading a variable may raise
// "undeclared", as reading its value would); null for other forms, and for elements whose
// subscripts could change something.
const ScriptValue* ScriptInterpreter::plainOperand(const Form& f) {
    switch (f.kind) {
        case FormKind::Variable:
            return requiredVariable(f.slot);
        case FormKind::Constant:
            return &f.constant;
        case FormKind::Element:
            return f.pure ? requiredElement(f) : nullptr;
        default:
            return nullptr;
    }
}

// formInt beyond a plain int variable: int elements and int operations of plain operands
// directly, the rest through the value.
int ScriptInterpreter::formIntOther(const Form& f) {
    if (f.kind == FormKind::Element && f.pure) {
        const ScriptValue* v = requiredElement(f);
        return v->isInt() ? v->asInt() : toInt(*v);
    }
    if (f.kind == FormKind::Binary && f.op < BinaryOp::LogicalAnd) {
        // i + 1, i * n: two plain int operands read in place.
        int value = 0;
        if (intValued(f, value)) return value;
        // s + i % 7: a sum or difference of whole numbers is exact in the float arithmetic
        // the general path takes (the operands are 32-bit), and toInt keeps its low 32 bits,
        // which is what int arithmetic gives.
        int l = 0;
        int r = 0;
        if ((f.op == BinaryOp::Add || f.op == BinaryOp::Subtract) && intValued(*f.a, l) &&
            intValued(*f.b, r)) {
            return intOutcome(f.op, f.text, l, r);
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
    int value = 0;
    if (f.kind == FormKind::Binary && intValued(f, value)) return value != 0;
    return formTruthInGeneral(f);
}

// formTruth for what its shortcut does not take.
bool ScriptInterpreter::formTruthInGeneral(const Form& f) {
    if (f.kind == FormKind::Binary && f.op >= BinaryOp::Equal && f.op <= BinaryOp::GreaterEqual) {
        // i < n - 1: a comparison of whole numbers is the comparison of the ints they came
        // from, in whichever type the general path would compare them.
        int left = 0;
        int right = 0;
        if (intValued(*f.a, left) && intValued(*f.b, right)) {
            return intOutcome(f.op, f.text, left, right) != 0;
        }
    }
    if (f.kind == FormKind::Binary && f.op < BinaryOp::LogicalAnd) {
        ScriptValue leftCopy;
        ScriptValue rightCopy;
        auto [left, right] = binaryOperands(f, leftCopy, rightCopy);
        if (left->isInt() && right->isInt()) {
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
            if (variable->isInt()) {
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
            return assignForm(f, true);
        default:
            return otherForm(f);
    }
}

// evalForm for a statement, whose value nobody reads: stores into int variables and elements
// go without making the value.
void ScriptInterpreter::execForm(const Form& f) {
    if (!execIntStore(f)) evalForm(f);
}

// The int shortcuts of execForm; false when the form takes the general path. Storing any
// value into an int keeps toInt of it, which formInt gives; the right side is read only when
// it is pure, so that looking at the target first changes nothing.
bool ScriptInterpreter::execIntStore(const Form& f) {
    switch (f.kind) {
        case FormKind::Assign: {
            if (f.append == nullptr && f.a->pure) {
                ScriptValue* variable = slotVariable(f.slot);
                if (variable != nullptr && variable->isInt()) {
                    *variable = ScriptValue::ofInt(formInt(*f.a));
                    return true;
                }
            }
            assignForm(f, false);
            return true;
        }
        case FormKind::AssignElement:
            assignElementForm(f, false);
            return true;
        case FormKind::Compound: {
            if (f.op >= BinaryOp::LogicalAnd) return false;
            ScriptValue* variable = requiredVariable(f.slot);
            if (!variable->isInt()) return false;
            const ScriptValue* right = plainOperand(*f.a);
            if (right == nullptr || !right->isInt()) return false;
            *variable =
                ScriptValue::ofInt(intOutcome(f.op, f.text, variable->asInt(), right->asInt()));
            return true;
        }
        case FormKind::PostIncrement: {
            ScriptValue* variable = requiredVariable(f.slot);
            if (!variable->isInt()) return false;
            *variable = ScriptValue::ofInt(
                static_cast<int>(static_cast<std::uint32_t>(variable->asInt()) + f.delta));
            return true;
        }
        default:
            return false;
    }
}

ScriptValue ScriptInterpreter::binaryForm(const Form& f) {
    ScriptValue leftCopy;
    ScriptValue rightCopy;
    auto [left, right] = binaryOperands(f, leftCopy, rightCopy);
    ValueType resultType = resultTypeOf(f.rule, *left, *right);
    if (f.op < BinaryOp::LogicalAnd) {
        if (left->isInt() && right->isInt()) {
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
            return assignElementForm(f, true);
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

// wanted: whether the caller reads the value (a statement does not).
ScriptValue ScriptInterpreter::assignForm(const Form& f, bool wanted) {
    if (f.append != nullptr) {
        ScriptValue* variable = slotVariable(f.slot);
        if (variable != nullptr && variable->is(ValueType::String)) {
            ScriptValue more = evalForm(*f.append);
            appendInPlace(*variable, more);
            return wanted ? *variable : ScriptValue();
        }
    }
    ScriptValue right = evalForm(*f.a);
    if (ScriptValue* variable = slotVariable(f.slot)) {
        return storeAssigned(*variable, std::move(right), wanted);
    }
    return right;
}

// An assignment's store: the value moves into the variable when the caller does not read it.
ScriptValue ScriptInterpreter::storeAssigned(ScriptValue& variable, ScriptValue&& right,
                                             bool wanted) {
    if (!wanted) {
        storeInto(variable, std::move(right));
        return ScriptValue();
    }
    storeInto(variable, right);
    return std::move(right);
}

// wanted: whether the caller reads the value; a statement does not, so an int element takes
// its int without the value being made.
ScriptValue ScriptInterpreter::assignElementForm(const Form& f, bool wanted) {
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
    if (!wanted && f.a->pure && variable->isInt()) {
        *variable = ScriptValue::ofInt(formInt(*f.a));
        return ScriptValue();
    }
    return storeAssigned(*variable, evalForm(*f.a), wanted);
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
    if (variable->isInt() && right.isInt() && f.op < BinaryOp::LogicalAnd) {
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

// Expression statements, ifs and returned values, met most often, are run here; the other
// steps in otherStep, so that this routine, entered for every loop round, stays small.
BlockResult ScriptInterpreter::runBlock(const Block& block, std::size_t& cursor) {
    stackGuard_.check(std::string_view("{"));
    for (const Step& s : block.steps) {
        try {
            checkStop();
            if (s.kind == StepKind::Expression) {
                const std::size_t mark = valueStack_.size();
                execForm(*s.form);
                dropValuesAbove(mark);
            } else if (s.kind == StepKind::If) {
                const Block* branch = formTruth(*s.form) ? s.body : s.orElse;
                if (branch != nullptr) {
                    std::size_t at = 0;
                    BlockResult r = runBlock(*branch, at);
                    if (r != BlockResult::Normal) return r;
                }
            } else if (s.kind == StepKind::ReturnValue) {
                pushValue(evalForm(*s.form));
                return BlockResult::Return;
            } else {
                std::optional<BlockResult> end = otherStep(s, cursor);
                if (end) return *end;
            }
        } catch (...) {
            noteErrorAt(s.start);  // the innermost step's start stays
            throw;
        }
    }
    cursor = block.end;
    return BlockResult::Normal;
}

// A step other than an expression, an if or a returned value; what the block returns when
// the step ends it.
std::optional<BlockResult> ScriptInterpreter::otherStep(const Step& s, std::size_t& cursor) {
    switch (s.kind) {
        case StepKind::Call: {
            const std::size_t mark = valueStack_.size();
            callForm(*s.form, false);
            dropValuesAbove(mark);
            return std::nullopt;
        }
        case StepKind::Reread:
            if (!rereadStep(s, cursor)) return blockRest(cursor, s.depth);
            return std::nullopt;
        case StepKind::While:
        case StepKind::For:
            if (runLoopStep(s) == BlockResult::Return) return BlockResult::Return;
            return std::nullopt;
        case StepKind::ReturnVoid:
            return BlockResult::Return;
        case StepKind::ReturnElement:
            returnElementStep(s);
            return BlockResult::Return;
        case StepKind::Break:
            return BlockResult::Break;
        case StepKind::Continue:
            return BlockResult::Continue;
        default:
            return std::nullopt;
    }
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
    if (isFor) execForm(*s.init);
    for (;;) {
        checkStop();
        checkLoopMemory(isFor ? std::string_view("for") : std::string_view("while"));
        if (!formTruth(*s.form)) break;
        std::size_t at = 0;
        BlockResult r = runBlock(*s.body, at);
        if (r == BlockResult::Return) return r;
        if (r == BlockResult::Break) break;
        if (isFor) execForm(*s.step);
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
