// Calls of program functions whose parameters are all scalars, run from their compiled forms:
// the arguments are computed into the call's own frame and bound straight into the callee's
// variables, without the argument stack. Each step does what callForm, pushArgumentList,
// callFunction and bindPlainParameters do for such a call, in the same order and with the
// same errors.
#include <cstddef>
#include <cstdint>
#include <new>
#include <utility>

#include "interpreter/compiled_forms.h"
#include "interpreter/script_interpreter.h"
#include "interpreter/value_conversion.h"

namespace numiko {
namespace {

// The most arguments a call made so takes; calls with more use the argument stack.
constexpr std::size_t kFrameArguments = 6;

}  // namespace

// The call has a frame of its own: a function of scalar parameters met before, whose body is
// compiled, called with few arguments none of which may name a whole array. Once it has, it
// keeps it for the run: what is learnt of a function at its first call never changes.
bool ScriptInterpreter::takesPlainCall(const Form& f) const {
    const FunctionEntry& function = *f.function;
    if (function.shape != ParameterShape::Plain || !function.bodyKnown ||
        function.body == nullptr || !formsEnabled_) {
        return false;
    }
    if (f.arguments.size() > kFrameArguments) return false;
    for (std::uint8_t element : f.elementArgument) {
        if (element != 0) return false;
    }
    f.frameCall = true;
    return true;
}

// The argument of a parameter's type as takeArgumentAs makes it: moved when it has the type,
// a whole float taken as an int by its low 32 bits, else converted.
ScriptValue ScriptInterpreter::plainArgument(ScriptValue& argument, ValueType type) const {
    if (argument.type() == type) return std::move(argument);
    if (const std::int64_t* whole = argument.wholeFloat(); whole != nullptr && type == ValueType::Int) {
        return ScriptValue::ofInt(static_cast<int>(static_cast<std::uint32_t>(*whole)));
    }
    return convertValue(argument, type, radix_);
}

namespace {

// The arguments of one call, made in order and kept until they are bound; only those made
// are destroyed, also when making a later one raises an error.
class CallFrame {
  public:
    CallFrame() = default;
    CallFrame(const CallFrame&) = delete;
    CallFrame& operator=(const CallFrame&) = delete;
    ~CallFrame() { clear(); }
    void add(ScriptValue&& value) {
        new (&values_[count_]) ScriptValue(std::move(value));
        ++count_;
    }
    std::size_t count() const { return count_; }
    ScriptValue& operator[](std::size_t i) {
        return *std::launder(reinterpret_cast<ScriptValue*>(&values_[i]));
    }
    void clear() {
        for (std::size_t i = 0; i < count_; ++i) (*this)[i].~ScriptValue();
        count_ = 0;
    }

  private:
    struct alignas(ScriptValue) Raw {
        unsigned char bytes[sizeof(ScriptValue)];
    };
    Raw values_[kFrameArguments];
    std::size_t count_ = 0;
};

}  // namespace

// The value of an operand that is a variable or a constant, read where it stands (a variable
// looked up as binaryOperands looks it up); null for other forms.
const ScriptValue* ScriptInterpreter::standingValue(const Form& operand) {
    if (operand.kind == FormKind::Variable) return requiredVariable(operand.slot);
    if (operand.kind == FormKind::Constant) return &operand.constant;
    return nullptr;
}

// evalForm of an argument: a variable's or a constant's value copied where it stands, and an
// int operation of two int variables or constants (f(n - 1)) made as binaryForm makes it,
// reading its operands in the same order: a float unless the operator keeps its left
// operand's type. Operands read so are read again by evalForm when they are no ints.
ScriptValue ScriptInterpreter::argumentValue(const Form& argument) {
    if (const ScriptValue* v = standingValue(argument)) return *v;
    if (argument.kind == FormKind::Binary && argument.op < BinaryOp::LogicalAnd) {
        const ScriptValue* left = standingValue(*argument.a);
        const ScriptValue* right = left != nullptr ? standingValue(*argument.b) : nullptr;
        if (right != nullptr && left->isInt() && right->isInt()) {
            const int value = intOutcome(argument.op, argument.text, left->asInt(), right->asInt());
            return argument.rule == ResultRule::LeftType ? ScriptValue::ofInt(value)
                                                         : ScriptValue::ofWholeFloat(value);
        }
    }
    return evalForm(argument);
}

ScriptValue ScriptInterpreter::plainCall(const Form& f, bool takeResult) {
    const FunctionEntry& function = *f.function;
    CallFrame arguments;
    for (std::size_t i = 0; i < f.arguments.size(); ++i) {
        arguments.add(argumentValue(*f.arguments[i]));
        if (arguments[i].is(ValueType::String)) checkMemory(f.argumentFirst[i].text());
    }
    stackGuard_.checkCall(f.text);
    scopePath_.enter(f.token.nameId());
    // A call at a depth met before finds each parameter at its place in the scope; a missing
    // argument is a string with no text.
    const std::uint32_t scope = scopePath_.current();
    std::uint32_t place = 0;
    for (const Parameter& p : function.parameters) {
        ScriptValue none;
        ScriptValue value =
            plainArgument(place < arguments.count() ? arguments[place] : none, p.type);
        if (ScriptValue* variable = variables_.declaredAt(scope, place, p.nameId)) {
            *variable = std::move(value);
        } else {
            declareVariable(Scope::Local, p.nameId, value);
        }
        ++place;
    }
    // What the parameters did not take goes before the body runs, as the argument stack's
    // values go once bound.
    arguments.clear();
    std::size_t cursor = function.bodyPosition;
    runBlock(*function.body, cursor);
    scopePath_.leave();
    if (!takeResult) return ScriptValue();
    if (function.returnType == ValueType::Void) return ScriptValue::ofInt(0);
    return popValue();
}

}  // namespace numiko
