// Running compiled forms: each case does what the reading routine it was compiled from does
// when it reads that text, in the same order and with the same errors.
#include <string>
#include <tuple>
#include <utility>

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
    return v.isInt() || v.is(ValueType::Char) || v.wholeFloat() != nullptr;
}

// The number of an int or of a float held as a whole number.
bool wholeNumber(const ScriptValue& v, std::int64_t& out) {
    if (v.isInt()) {
        out = v.asInt();
        return true;
    }
    const std::int64_t* whole = v.wholeFloat();
    if (whole == nullptr) return false;
    out = *whole;
    return true;
}

bool takesApproximateStores(const ScriptValue& v) {
    return v.is(ValueType::Double) || v.is(ValueType::BigInt) || v.is(ValueType::Float);
}

bool isIntOrDouble(const ScriptValue& v) {
    return v.isInt() || v.is(ValueType::Double);
}

}  // namespace

// A local is looked for first at the place it had in the scope where it was found before.
ScriptValue* ScriptInterpreter::lookUpSlot(const VariableSlot& slot) {
    const std::uint32_t scope = scopePath_.current();
    if (slot.nameId == 0) slot.nameId = slot.word.nameId();
    const std::uint32_t name = slot.nameId;
    ScriptValue* variable = variables_.declaredAt(scope, slot.place, name);
    if (variable == nullptr) {
        variable = variables_.find(scope, name, slot.place);
        if (variable == nullptr) variable = variables_.find(ScopePath::kGlobal, name);
    }
    slot.variable = variable;
    slot.generation = variables_.generation();
    slot.scope = scope;
    return variable;
}

void ScriptInterpreter::failSubscript(int subscript) {
    throw CInterpreterException(ErrorCode::MissingCloseBracket, intText(subscript));
}

void ScriptInterpreter::failUndeclared(const VariableSlot& slot) {
    throw CInterpreterException(ErrorCode::UndeclaredVariable, slot.word.text());
}

// Reads the subscripts as parseArrayRef does and finds the element they name; empty when
// there is none, with the subscripts left in `subscripts`.
ValuePlace ScriptInterpreter::formElementInGeneral(const Form& f, Subscripts& subscripts) {
    if (f.general) return generalElement(f, subscripts);
    const std::size_t count = f.subscripts.size();
    for (std::size_t k = 0; k < count; ++k) {
        const int subscript = formInt(*f.subscripts[k]);
        if (subscript < 0) failSubscript(subscript);
        subscripts.values[k] = subscript;
    }
    subscripts.count = count;
    return elementOfSubscripts(f, subscripts);
}

// A reference with an empty "[]" or a member, read as parseArrayRef reads it (an empty
// subscript as -1) and looked up as placeOf looks it up.
ValuePlace ScriptInterpreter::generalElement(const Form& f, Subscripts& subscripts) {
    const std::size_t count = f.arguments.size();
    for (std::size_t k = 0; k < count; ++k) {
        int subscript = -1;
        if (f.arguments[k] != nullptr) {
            subscript = formInt(*f.arguments[k]);
            if (subscript < 0) failSubscript(subscript);
        }
        subscripts.values[k] = subscript;
    }
    subscripts.count = count;
    return placeOf(formArrayRef(f, subscripts));
}

// The element the read subscripts name: in the form's array when they are in its range, else
// wherever the look-up by name finds it.
ValuePlace ScriptInterpreter::elementOfSubscripts(const Form& f, const Subscripts& subscripts) {
    const std::span<const int> index(subscripts.values.data(), subscripts.count);
    if (ArrayBlock* array = formArray(f)) {
        if (auto offset = array->offsetOf(index)) return array->at(*offset);
    }
    return findElement(f.slot.word.nameId(), index);
}

// A name no scope but the global one declared arrays of is found alike in every call.
ArrayBlock* ScriptInterpreter::lookUpFormArray(const Form& f) {
    const std::uint32_t name = f.slot.word.nameId();
    f.array = firstArray(name, f.subscripts.size());
    f.arrayGeneration = arrays_.generation();
    f.arrayScope = arrays_.hasLocal(name) ? scopePath_.current() : kAnyScope;
    return f.array;
}

// formElement of a one-subscript form once its subscript is read.
ValuePlace ScriptInterpreter::elementAtSubscript(const Form& f, int subscript,
                                                 Subscripts& subscripts) {
    if (subscript < 0) failSubscript(subscript);
    subscripts.values[0] = subscript;
    subscripts.count = 1;
    return elementOfSubscripts(f, subscripts);
}

ArrayRef ScriptInterpreter::formArrayRef(const Form& f, const Subscripts& subscripts) const {
    ArrayRef ref;
    ref.baseName = std::string(f.slot.word.text());
    ref.baseId = f.slot.word.nameId();
    ref.subscripts = subscripts.vector();
    ref.elementName = elementName(ref.baseName, ref.subscripts);
    if (!f.member.empty()) {
        ref.member = std::string(f.member);
        ref.elementName += '.';
        ref.elementName += ref.member;
    }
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
    auto inPlace = [&](const Form& operand, ScriptValue& copy) -> const ScriptValue* {
        switch (operand.kind) {
            case FormKind::Constant:
                return &operand.constant;
            case FormKind::Variable:
                return requiredVariable(operand.slot);
            case FormKind::Element:
                return operand.pure ? placeValue(requiredElement(operand), copy) : nullptr;
            default:
                return nullptr;
        }
    };
    const ScriptValue* left =
        f.b->pure || f.a->kind == FormKind::Constant ? inPlace(*f.a, leftCopy) : nullptr;
    if (left == nullptr) {
        leftCopy = evalForm(*f.a);
        left = &leftCopy;
    }
    const ScriptValue* right = inPlace(*f.b, rightCopy);
    if (right == nullptr) {
        rightCopy = evalForm(*f.b);
        right = &rightCopy;
    }
    return {left, right};
}

// Reading a variable may raise "undeclared", as reading its value would.
const ScriptValue* ScriptInterpreter::plainOperand(const Form& f, ScriptValue& scratch) {
    switch (f.kind) {
        case FormKind::Variable:
            return requiredVariable(f.slot);
        case FormKind::Constant:
            return &f.constant;
        case FormKind::Element:
            return f.pure ? placeValue(requiredElement(f), scratch) : nullptr;
        default:
            return nullptr;
    }
}

// formInt beyond a plain int variable: int elements and int operations of plain operands
// directly, the rest through the value.
int ScriptInterpreter::formIntOther(const Form& f) {
    if (f.kind == FormKind::Element && f.pure) {
        const ValuePlace place = requiredElement(f);
        if (place.integer != nullptr) return *place.integer;
        return place.value->isInt() ? place.value->asInt() : toInt(*place.value);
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
    bool known = false;
    if (wholeTruth(f, known)) return known;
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
        // i < 15000000 (a literal of eight digits is a float): ints and floats that are
        // whole numbers compare as those numbers.
        ScriptValue leftScratch;
        ScriptValue rightScratch;
        const ScriptValue* a = plainOperand(*f.a, leftScratch);
        const ScriptValue* b = a != nullptr ? plainOperand(*f.b, rightScratch) : nullptr;
        std::int64_t x = 0;
        std::int64_t y = 0;
        if (b != nullptr && wholeNumber(*a, x) && wholeNumber(*b, y)) {
            return compareWholes(f.op, x, y);
        }
    }
    bool known = false;
    if (approximateTruth(f, known)) return known;
    if (f.kind == FormKind::Binary && f.op < BinaryOp::LogicalAnd) {
        ScriptValue leftCopy;
        ScriptValue rightCopy;
        auto [left, right] = binaryOperands(f, leftCopy, rightCopy);
        if (left->isInt() && right->isInt()) {
            return intOutcome(f.op, f.text, left->asInt(), right->asInt()) != 0;
        }
        if (f.op >= BinaryOp::Equal && isIntOrDouble(*left) && isIntOrDouble(*right)) {
            return compareDoubles(f.op, toDouble(*left), toDouble(*right));
        }
        return conditionTruth(
            applyBinary(f.op, f.text, *left, *right, resultTypeOf(f.rule, *left, *right), radix_));
    }
    return conditionTruth(evalForm(f));
}

// The value before; the place takes it plus delta.
[[gnu::always_inline]] inline ScriptValue ScriptInterpreter::postIncrement(ValuePlace place,
                                                                           int delta) {
    auto stepped = [delta](int v) {
        return static_cast<int>(static_cast<std::uint32_t>(v) + delta);
    };
    if (place.integer != nullptr) {
        const int before = *place.integer;
        *place.integer = stepped(before);
        return ScriptValue::ofInt(before);
    }
    ScriptValue& variable = *place.value;
    if (variable.isInt()) {
        const int before = variable.asInt();
        variable = ScriptValue::ofInt(stepped(before));
        return ScriptValue::ofInt(before);
    }
    ScriptValue before = variable;
    variable = increment(before, delta);
    return before;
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
            return requiredElement(f).load();
        case FormKind::PostIncrement:
            return postIncrement({requiredVariable(f.slot), nullptr}, f.delta);
        case FormKind::PostIncrementElement:
            return postIncrement(requiredElement(f), f.delta);
        case FormKind::Binary:
            return binaryForm(f);
        case FormKind::Assign:
            return assignForm(f, true);
        case FormKind::Call:
            return f.frameCall ? plainCall(f, true) : callForm(f, true);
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
                if (variable != nullptr && takesApproximateStores(*variable) &&
                    storeApproximate(*variable, *f.a)) {
                    return true;
                }
            }
            assignForm(f, false);
            return true;
        }
        case FormKind::AssignElement: {
            // a[i] = n with an int array's element in range; else the general path, which
            // may read the pure subscript again.
            if (f.a->pure && f.pureSubscripts && f.subscripts.size() == 1) {
                const int subscript = formInt(*f.subscripts[0]);
                ArrayBlock* array = formArray(f);
                if (array != nullptr && array->holdsInts() &&
                    static_cast<unsigned>(subscript) < array->dim(0)) {
                    *array->at(static_cast<unsigned>(subscript)).integer = formInt(*f.a);
                    return true;
                }
            }
            assignElementForm(f, false);
            return true;
        }
        case FormKind::Compound: {
            if (f.op >= BinaryOp::LogicalAnd) return false;
            ScriptValue* variable = requiredVariable(f.slot);
            if (!variable->isInt()) return false;
            ScriptValue scratch;
            const ScriptValue* right = plainOperand(*f.a, scratch);
            if (right == nullptr || !right->isInt()) return false;
            *variable =
                ScriptValue::ofInt(intOutcome(f.op, f.text, variable->asInt(), right->asInt()));
            return true;
        }
        case FormKind::PostIncrement: {
            ScriptValue* variable = requiredVariable(f.slot);
            if (variable->is(ValueType::Double)) {
                *variable = ScriptValue::ofDouble(variable->asDouble() + f.delta);
                return true;
            }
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
            const ValuePlace place = requiredElement(f);
            ScriptValue result = increment(place.load(), f.delta);
            storeInto(place, result);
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
        case FormKind::Fault:
            faultForm(f);
        case FormKind::Guard:
            stackGuard_.check(f.token);
            return evalForm(*f.a);
        case FormKind::Chain:
            return chainForm(f);
        case FormKind::RefThen: {
            Subscripts subscripts;
            formElement(*f.a, subscripts);
            return evalForm(*f.b);
        }
        default:
            return evalForm(f);
    }
}

// wanted: whether the caller reads the value (a statement does not).
ScriptValue ScriptInterpreter::assignForm(const Form& f, bool wanted) {
    if (f.append != nullptr) {
        ScriptValue* variable = slotVariable(f.slot);
        if (variable != nullptr && variable->is(ValueType::String)) {
            // x read where it stands: a copy of its text would only share it for the append.
            ScriptValue scratch;
            const ScriptValue* more = plainOperand(*f.append, scratch);
            if (more == nullptr || more == variable) more = &(scratch = evalForm(*f.append));
            appendInPlace(*variable, *more);
            return wanted ? *variable : ScriptValue();
        }
    }
    ScriptValue right = evalForm(*f.a);
    ScriptValue* variable = slotVariable(f.slot);
    if (variable == nullptr) failUndeclared(f.slot);  // as the reading refuses it
    return storeAssigned(*variable, std::move(right), wanted);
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
    const ValuePlace place = formElement(f, subscripts);
    if (!place) {
        ArrayRef ref = formArrayRef(f, subscripts);
        if (refersToArray(ref)) {
            // The whole array: copied from another, taken from a call's result or filled.
            switch (f.arrayAssignment) {
                case ArrayAssignment::Copy: {
                    // The source's subscripts are wanted whatever they name: read them in
                    // full (the shortcuts keep none when they find an element).
                    Subscripts sourceSubscripts;
                    formElementInGeneral(*f.b, sourceSubscripts);
                    return tailOf(f, copyArray(ref, formArrayRef(*f.b, sourceSubscripts)));
                }
                case ArrayAssignment::CallResult:
                    if (f.b->kind == FormKind::Call) {
                        callForm(*f.b, false);
                    } else {
                        builtinForm(*f.b);
                    }
                    assignReturnedArray(ref);
                    return tailOf(f, ScriptValue::ofInt(static_cast<int>(ref.subscripts.size())));
                case ArrayAssignment::Fill:
                    return fillArray(ref, evalForm(*f.a));
            }
        }
        ScriptValue right = evalForm(*f.a);
        const ValuePlace later = placeOf(ref);
        if (!later) throw CInterpreterException(ErrorCode::UndeclaredVariable, ref.elementName);
        storeInto(later, right);
        return right;
    }
    // An element stays where it is while the right side runs: only the calls it makes
    // declare arrays, each in a scope of its own.
    if (place.integer != nullptr) {
        if (!wanted && f.a->pure) {
            *place.integer = formInt(*f.a);
            return ScriptValue();
        }
        ScriptValue right = evalForm(*f.a);
        storeInto(place, right);
        return wanted ? right : ScriptValue();
    }
    return storeAssigned(*place.value, evalForm(*f.a), wanted);
}

ScriptValue ScriptInterpreter::compoundForm(const Form& f) {
    ValuePlace place{};
    if (f.kind == FormKind::CompoundElement) {
        Subscripts subscripts;
        place = formElement(f, subscripts);
        if (!place) {
            throw CInterpreterException(ErrorCode::UndeclaredVariable,
                                        formArrayRef(f, subscripts).elementName);
        }
    } else {
        place.value = requiredVariable(f.slot);
    }
    ScriptValue right = evalForm(*f.a);
    if (place.integer != nullptr) {
        int& target = *place.integer;
        if (right.isInt() && f.op < BinaryOp::LogicalAnd) {
            target = intOutcome(f.op, f.text, target, right.asInt());
            return ScriptValue::ofInt(target);
        }
        ScriptValue result =
            applyBinary(f.op, f.text, ScriptValue::ofInt(target), right, ValueType::Int, radix_);
        storeInto(place, result);
        return result;
    }
    ScriptValue* variable = place.value;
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

// additiveRest and multiplicativeRest over a long chain.
ScriptValue ScriptInterpreter::chainForm(const Form& f) {
    return chained(f, evalForm(*f.a));
}

// Each operator of the chain applied to the value so far and its operand, in turn.
ScriptValue ScriptInterpreter::chained(const Form& f, ScriptValue left) {
    for (std::size_t i = 0; i < f.arguments.size(); ++i) {
        const ScriptValue right = evalForm(*f.arguments[i]);
        const Token& op = f.argumentFirst[i];
        const ResultRule rule =
            op.is(TokenKind::Additive) ? ResultRule::Additive : ResultRule::Float;
        left = applyBinary(operatorOf(op), op.text(), left, right,
                           resultTypeOf(rule, left, right), radix_);
    }
    return left;
}

// A whole-array assignment's value, with what evaluate reads after it when that reading
// ended before the value's; a fault form around the tail raises the error the reading meets
// where it ends (a missing ")").
ScriptValue ScriptInterpreter::tailOf(const Form& f, ScriptValue value) {
    if (f.c == nullptr) return value;
    if (f.c->kind == FormKind::Fault) {
        chained(*f.c->a, std::move(value));
        throw CInterpreterException(f.c->fault, f.c->text);
    }
    ScriptValue v = chained(*f.c, std::move(value));
    if (f.end != 0) partedAt_ = f.end;  // after the calls in the tail ran their own steps
    return v;
}

// A fault form: what is read before the error, then the error.
void ScriptInterpreter::faultForm(const Form& f) {
    if (f.a != nullptr) {
        if (f.asInt) {
            formInt(*f.a);
        } else {
            evalForm(*f.a);
        }
    }
    throw CInterpreterException(f.fault, f.text);
}

ArgumentSpan ScriptInterpreter::pushArguments(const Form& f) {
    ArgumentSpan span{arguments_.size(), 0};
    pushArgumentList(f);
    span.end = arguments_.size();
    return span;
}

// A call's arguments in order (readArguments): an element argument naming a whole array
// passes its layout (and the list goes on as read after its reference), any other is read
// again as a value unless it reads the same. Returns the list read last, whose end is the
// call's.
const Form& ScriptInterpreter::pushArgumentList(const Form& f) {
    Subscripts subscripts;
    for (std::size_t i = 0; i < f.arguments.size(); ++i) {
        const Form& argument = *f.arguments[i];
        ScriptValue v;
        if (f.elementArgument[i]) {
            const Form& reference = *f.references[i];
            const ValuePlace place = formElement(reference, subscripts);
            if (!place) {
                ArrayRef ref = formArrayRef(reference, subscripts);
                if (refersToArray(ref)) {
                    pushArrayLayout(ref, arguments_);
                    if (i < f.alternatives.size() && f.alternatives[i] != nullptr) {
                        return pushArgumentList(*f.alternatives[i]);
                    }
                    continue;
                }
            }
            v = place && &reference == &argument ? place.load() : evalForm(argument);
        } else {
            v = evalForm(argument);
        }
        bool text = v.is(ValueType::String);
        arguments_.push_back(std::move(v));
        if (text) checkMemory(f.argumentFirst[i].text());
    }
    return f;
}

ScriptValue ScriptInterpreter::callForm(const Form& f, bool takeResult) {
    if (f.frameCall || takesPlainCall(f)) return plainCall(f, takeResult);
    const FunctionEntry& function = *f.function;
    const ArgumentSpan span = pushArguments(f);
    callFunction(function, f.token.nameId(), f.text, span);
    if (!takeResult) return ScriptValue();
    if (function.returnType == ValueType::Void) return ScriptValue::ofInt(0);
    return popValue();
}

ScriptValue ScriptInterpreter::builtinForm(const Form& f) {
    std::size_t end = 0;
    ScriptValue v = runBuiltin(f, end);
    // Every built-in reads its arguments up to its own ")".
    if (end != f.end) throw CInterpreterException(ErrorCode::Syntax, f.text);
    return v;
}

// The built-in reads its list through the call's site; end is where its reading ended. The
// site keeps the library's handler of the name.
ScriptValue ScriptInterpreter::runBuiltin(const Form& f, std::size_t& end, bool valueWanted) {
    BuiltinSite& site = *f.site;
    if (!site.handlerKnown) {
        site.handler = builtins_.handlerOf(f.text);
        site.handlerKnown = true;
    }
    FormArguments source(*this, site, f.token.end(), valueWanted);
    ScriptValue v = site.handler != nullptr ? site.handler(*this, source)
                                            : builtins_.call(*this, f.text, source);
    if (!site.complete) site.markComplete();
    end = source.position();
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
                    if (branch->steps.size() == 1 &&
                        branch->steps[0].kind == StepKind::ReturnValue) {
                        return returnBranch(*branch);
                    }
                    std::size_t at = 0;
                    BlockResult r = runBlock(*branch, at);
                    if (r != BlockResult::Normal) return r;
                    if (at != branch->end) return branchEnded(s, *branch, at, cursor);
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

// A branch that only returns a value ("{ return n; }"), run as runBlock runs it.
BlockResult ScriptInterpreter::returnBranch(const Block& branch) {
    stackGuard_.check(std::string_view("{"));
    const Step& s = branch.steps[0];
    try {
        checkStop();
        pushValue(evalForm(*s.form));
    } catch (...) {
        noteErrorAt(s.start);
        throw;
    }
    return BlockResult::Return;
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
        case StepKind::IfParting:
            return partingIf(s, cursor);
        case StepKind::ExpressionParting:
        case StepKind::CallParting:
            return partingStep(s, cursor);
        case StepKind::Builtin:
            if (!builtinStep(s, cursor)) return runRest(cursor, s.depth, kNowhere, cursor);
            return std::nullopt;
        case StepKind::While:
        case StepKind::For:
            if (runLoopStep(s) == BlockResult::Return) return BlockResult::Return;
            return std::nullopt;
        case StepKind::Declare:
            declareListed(*s.declaration);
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

// A built-in call as a statement; what it leaves on the value stack goes with it. A list read
// to its end ends at its ")" (see FormCompiler::builtin); were it to end elsewhere, the rest
// of the block would be read from there as text, as the reading executor goes on there.
bool ScriptInterpreter::builtinStep(const Step& s, std::size_t& cursor) {
    const std::size_t mark = valueStack_.size();
    std::size_t end = 0;
    runBuiltin(*s.form, end, false);
    dropValuesAbove(mark);
    if (end == s.form->end) return true;
    ++textReadings_;
    cursor = end;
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
    if (!formElement(*s.init, subscripts)) {
        ArrayRef ref = formArrayRef(*s.init, subscripts);
        if (refersToArray(ref)) {
            returnArray(ref);
            return;
        }
    }
    pushValue(evalForm(*s.form));
}

}  // namespace numiko
