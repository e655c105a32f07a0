// The interpreter object: everything one run of a script needs (variables, functions, the
// value stack, settings) and the run entry. Callers create one, set the radix and the
// decimal-literal flag, call runProgram once, read the record and destroy it.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "interpreter/array_ref.h"
#include "interpreter/array_store.h"
#include "interpreter/builtin_library.h"
#include "interpreter/compiled_forms.h"
#include "interpreter/console_channel.h"
#include "interpreter/interpreter_exception.h"
#include "interpreter/lexer.h"
#include "interpreter/name_table.h"
#include "interpreter/script_run_result.h"
#include "interpreter/script_value.h"
#include "interpreter/stack_guard.h"
#include "interpreter/token.h"
#include "interpreter/variable_store.h"

namespace numiko {

struct Approximation;
struct WholeOperand;

struct Parameter {
    ValueType type;
    std::uint32_t nameId;
    // A whole-array parameter: the sizes written, read at every call though the argument's
    // layout gives the array its sizes.
    const ArraySizes* array = nullptr;
};

// How a parameter list is bound, learnt at the first call: from its parameters read once, a
// list of scalars (Plain) or one with array parameters or refused text (Listed), or from the
// text at every call (Text: forms off, or sizes the forms do not take).
enum class ParameterShape : std::uint8_t { Unknown, Plain, Listed, Text };

struct FunctionEntry {
    ValueType returnType = ValueType::Void;
    std::size_t parameterPosition = 0;  // the "(" of the parameter list
    mutable ParameterShape shape = ParameterShape::Unknown;
    mutable std::vector<Parameter> parameters;
    mutable Refusal refusal;               // what a list read once raises after its parameters
    mutable std::size_t bodyPosition = 0;  // just past the ")" of a list read once
    // The compiled body of the function of a list read once, once asked for (null: read as
    // text).
    mutable const Block* body = nullptr;
    mutable bool bodyKnown = false;
};

enum class Scope { Global = 1, Local = 2 };

// The arguments one call read, kept on the interpreter's argument stack from begin to end.
struct ArgumentSpan {
    std::size_t begin = 0;
    std::size_t end = 0;
};

// How a block ended. A return ends every enclosing block and loop up to its function.
enum class BlockResult { Normal = 0, Break = 1, Continue = 2, Return = 3 };

class ScriptInterpreter {
  public:
    // Bounds of the evaluator: the right operands of + - and * / % and of prefix operators.
    static constexpr int kNoBound = -1;

    // The library stays the caller's and must outlive the interpreter. input is where getchar
    // reads in a run without a console pipe (see ConsoleChannel); empty, it reads nothing.
    explicit ScriptInterpreter(const BuiltinLibrary& builtins, ConsoleInput input = {});
    ScriptInterpreter(const ScriptInterpreter&) = delete;
    ScriptInterpreter& operator=(const ScriptInterpreter&) = delete;

    // Radix of number literals and of the text of float and bigint values: 2, 8, 10 or 16.
    void setRadix(int radix) { radix_ = radix; }
    int radix() const { return radix_; }
    // When set, every number literal is a decimal (float) literal.
    bool numbersAreDecimal = false;

    // Runs one function of the program. arguments, when not empty, reach the function as a
    // one-dimensional array of their character codes. Never throws.
    ScriptRunResult runProgram(std::string_view programText, std::string_view functionName,
                               std::string_view arguments = {});

    // Callable from any thread: the run ends at its next statement, loop step or input wait.
    void requestStop() { stopRequested_.store(true, std::memory_order_relaxed); }
    bool stopRequested() const { return stopRequested_.load(std::memory_order_relaxed); }
    // Raises the stop error when a stop was requested.
    void checkStop() const {
        if (stopRequested()) failStop();
    }
    // What one run's variables, strings and arrays may take together; past it the run ends
    // with "out of memory" instead of exhausting the machine.
    static constexpr std::size_t kDefaultMemoryBudget = std::size_t{1} << 30;
    void setMemoryBudget(std::size_t bytes) { memoryBudget_ = bytes; }
    std::size_t memoryBudget() const { return memoryBudget_; }
    // What a program text of this size takes in a run before anything runs: the text and
    // its token records. A run refuses a program that does not fit its budget so.
    static constexpr std::size_t programBytes(std::size_t textSize) {
        return textSize + Lexer::recordBytesFor(textSize);
    }
    // About what the run holds now: variables, arrays, names, the value and argument stacks,
    // every text and 1024-bit number its values own, the program text and its token
    // records, and the calls in progress (their scope paths and stack). Asked on the run's
    // thread; a typed line being read asks with its own bytes (checkMemoryFor).
    std::size_t memoryInUse() const;
    // Raises "out of memory" with the detail when the run holds more than its budget.
    void checkMemory(std::string_view detail) const {
        if (memoryInUse() > memoryBudget_) failMemory(detail);
    }
    // The same before the run takes `bytes` more.
    void checkMemoryFor(std::size_t bytes, std::string_view detail) const;
    // checkMemory for each round of a loop: skipped while nothing that can grow without
    // bound (the values' texts and numbers, the variables, the stacks) has changed since the
    // last round that checked.
    void checkLoopMemory(std::string_view detail) {
        const LoopMemorySign sign{ScriptValue::ownedBytesOnThisThread(), variables_.size(),
                                  valueStack_.capacity(), arguments_.capacity(), arrays_.bytes()};
        if (sign == lastLoopMemory_) return;
        checkMemory(detail);
        lastLoopMemory_ = sign;
    }
    // The run's console: printf, puts, scanf and getchar talk through it.
    ConsoleChannel& console() { return console_; }

    // Text operations shared with the built-ins.
    Token nextToken(std::size_t& cursor) { return lexer_.next(cursor); }
    Token peekToken(std::size_t cursor) { return lexer_.next(cursor); }
    static void putBack(const Token& token, std::size_t& cursor) { Lexer::putBack(token, cursor); }
    bool isRadixDigit(char c) const { return lexer_.isRadixDigit(c); }
    void expectOpenParen(std::size_t& cursor);
    void expectCloseParen(std::size_t& cursor);
    void expectComma(std::size_t& cursor);
    void expectSemicolon(std::size_t& cursor);
    std::string_view programText() const { return lexer_.text(); }

    // Evaluates one expression at the cursor.
    ScriptValue evaluate(std::size_t& cursor, int bound = kNoBound);
    // The same for a built-in's argument at a place of its list, which keeps the
    // expression's compiled form for the calls that follow.
    ScriptValue evaluate(std::size_t& cursor, ArgumentPlace& place);
    // The value of a compiled argument that is a variable, an element or a constant, read
    // where it stands (or into scratch) and the cursor moved past it; null for any other
    // argument, the cursor unmoved.
    const ScriptValue* evaluateInPlace(std::size_t& cursor, const ArgumentPlace& place,
                                       ScriptValue& scratch);

    // Whether runs use compiled forms of the code they run again (on by default); off, every
    // expression and block is read from the text each time. Both give the same results.
    void setCompiledForms(bool on) { compiledForms_ = on; }
    // How often the last run, with compiled forms on, still read code from the text: an
    // expression, a block, the rest of a block, a parameter list or a built-in call's
    // argument list the forms did not cover. Kept until the next run starts.
    std::size_t textReadings() const { return textReadings_; }

    // Variables by name: the local of the current scope first, then the global.
    const ScriptValue* findVariable(std::string_view name);
    // Converts the value to the variable's type; an absent variable stays absent.
    void storeVariable(std::string_view name, const ScriptValue& value);
    // The variable storeVariable would store into, for a built-in that changes it in place
    // (null when there is none). Valid until the next variable is declared.
    ScriptValue* variableForUpdate(std::string_view name);
    // The same for the variable a word of the program names, its look-up remembered.
    ScriptValue* variableForUpdate(const Token& word) { return findVariable(word); }
    // Stores the value converted to the variable's type, as an assignment does.
    void storeInto(ScriptValue& variable, const ScriptValue& value) {
        if (variable.type() == value.type()) {
            variable = value;
        } else {
            storeConverted(variable, value);
        }
    }
    void storeInto(ScriptValue& variable, ScriptValue&& value) {
        if (variable.type() == value.type()) {
            variable = std::move(value);
        } else {
            storeConverted(variable, value);
        }
    }
    void declareVariable(Scope scope, std::string_view name, const ScriptValue& value);

    // The value stack through which functions return.
    void pushValue(ScriptValue value);
    ScriptValue popValue();
    // Drops what was pushed since the stack had `mark` values.
    void dropValuesAbove(std::size_t mark) {
        if (valueStack_.size() > mark) valueStack_.resize(mark);
    }
    std::size_t valueStackSize() const { return valueStack_.size(); }

    // State left after a run (empty after every run): variables and arrays.
    std::size_t variableCount() const { return variables_.size() + arrays_.count(); }
    std::size_t functionCount() const { return functions_.size(); }
    std::string scopePathText() const;
    int reservedNumber() const { return 0; }

    // Array references and the array operations the built-ins use too.
    std::optional<ArrayRef> parseArrayRef(std::size_t& cursor);
    // The sizes of the array a reference covers from its prefix on, read from the lengths.
    std::vector<int> arrayShape(const ArrayRef& ref, const std::vector<int>& prefix);
    void pushArrayLayout(const ArrayRef& ref, std::vector<ScriptValue>& out);
    // The elements of the layout in order (a missing one as a string without text), while
    // visit returns true.
    void visitElements(const ArrayRef& ref, const std::function<bool(const ScriptValue&)>& visit);
    void assignReturnedArray(const ArrayRef& target);
    // What a reference with all its subscripts names, as the current scope finds it: an
    // element, or with ".length" the length of a row. Empty when there is none.
    ValuePlace placeOf(const ArrayRef& ref);

  private:
    friend class FormCompiler;

    // Run entry pieces.
    void runFunction(std::string_view programText, std::string_view functionName,
                     std::string_view arguments, ScriptRunResult& result);
    void clearRun();

    // Pre-scan and declarations.
    void prescan();
    void prescanFrom(std::size_t& cursor, ValueType& type, std::size_t& declarationStart);
    void prescanDeclarationList(std::size_t& cursor, ValueType type, Token name);
    ScriptValue globalInitialValue(std::size_t& cursor, ValueType type, const Token& name);
    void declareDefault(const std::optional<ArrayRef>& ref, const Token& name, ValueType type);
    void skipBlock(std::size_t& cursor);
    void declareLocals(std::size_t& cursor);
    void bindParameters(std::size_t& cursor, ArgumentSpan arguments);
    void bindPlainParameters(const FunctionEntry& function, std::size_t& cursor,
                             ArgumentSpan arguments);
    [[gnu::noinline]] ParameterShape parameterShape(const FunctionEntry& function);
    bool readPlainParameters(const FunctionEntry& function);
    bool listParameters(const FunctionEntry& function);  // compiled_forms.cpp
    [[gnu::noinline]] void bindOtherParameters(const FunctionEntry& function, std::size_t& cursor,
                                               ArgumentSpan arguments);
    [[gnu::noinline]] void declareListed(const Declaration& declaration);
    void declareListedVariable(const Declarator& one, ValueType type);
    ScriptValue declaredValue(const Declarator& one, ValueType type);
    ArrayRef declaredArray(const ArraySizes& written);
    ScriptValue expressionValue(const ExpressionForm& e);
    [[noreturn]] static void raise(const Refusal& refusal);
    ScriptValue takeArgument(ArgumentSpan arguments, std::size_t& next) const;
    ScriptValue takeArgumentAs(ArgumentSpan arguments, std::size_t& next, ValueType type);
    void bindArrayParameter(const ArrayRef& ref, ValueType type, ArgumentSpan arguments,
                            std::size_t& next);
    void declareArray(Scope scope, const ArrayRef& ref, const ScriptValue& initial);
    ArrayBlock& arrayToFill(Scope scope, const ArrayRef& ref, const std::vector<int>& sizes,
                            ValueType type);
    struct ElementRun;
    template <class Chunk, class Failure>
    void inChunks(const ElementRun& run, Chunk&& chunk, Failure&& fail);
    template <class Next>
    void fillDeclared(Scope scope, const ArrayRef& ref, ArrayBlock& block, Next&& next);
    void reserveValues(std::vector<ScriptValue>& values, std::size_t extra,
                       std::string_view detail);
    void returnArray(const ArrayRef& ref);
    ScriptValue copyArray(const ArrayRef& target, const ArrayRef& source);
    ScriptValue fillArray(const ArrayRef& target, const ScriptValue& value);

    // Statements and calls.
    BlockResult executeBlock(std::size_t& cursor);
    // The statements of a block after its "{", at the given brace depth.
    BlockResult blockRest(std::size_t& cursor, int depth);
    static void requireOpenBrace(const Token& open);
    void skipBody(std::size_t& cursor);
    // Runs one statement; an error leaving it notes where the statement begins.
    BlockResult executeStatement(const Token& first, std::size_t& cursor, int& depth);
    BlockResult statementAt(const Token& first, std::size_t& cursor, int& depth);
    BlockResult ifStatement(std::size_t& cursor);
    BlockResult whileStatement(std::size_t& cursor);
    BlockResult forStatement(std::size_t& cursor);
    static constexpr std::size_t kNoStep = static_cast<std::size_t>(-1);  // a while loop's step
    BlockResult runLoop(std::string_view keyword, std::size_t& cursor, std::size_t test,
                        std::size_t step, std::size_t body);
    void returnStatement(std::size_t& cursor);
    std::size_t scanTo(std::size_t from, char c, ErrorCode missing);
    ArgumentSpan readArguments(std::size_t& cursor);
    const FunctionEntry& functionOf(const Token& name);
    void callFunction(const FunctionEntry& function, std::uint32_t nameId, std::string_view name,
                      ArgumentSpan arguments);
    BlockResult runBody(const FunctionEntry& function, std::size_t& cursor);
    void callFunction(const Token& name, ArgumentSpan arguments) {
        callFunction(functionOf(name), name.nameId(), name.text(), arguments);
    }
    ScriptValue callInExpression(const Token& name, std::size_t& cursor);
    ScriptValue callBuiltinAt(const Token& name, std::size_t& cursor);
    bool refersToArray(const ArrayRef& ref);

    // Elements by base name and subscripts: the arrays of the current scope, newest first,
    // then the global ones; the first holding the index has the element.
    template <class Visit>
    auto firstFound(std::uint32_t baseId, Visit&& visit);
    ValuePlace findElement(std::uint32_t baseId, std::span<const int> index);
    // The first array of that name and number of dimensions in that order.
    ArrayBlock* firstArray(std::uint32_t baseId, std::size_t dimensions);
    // "base.length" for an empty prefix, else the length of the row the prefix names.
    ScriptValue* lengthBelow(const ArrayRef& ref, std::span<const int> prefix);
    ValuePlace placeAt(const ArrayRef& ref, const std::vector<int>& prefix,
                       const std::vector<int>& index);
    // count elements of one block from offset on.
    struct ElementRun {
        ArrayBlock* block;
        std::size_t offset;
        std::size_t count;
    };
    std::optional<ElementRun> elementRun(const ArrayRef& ref, const std::vector<int>& prefix,
                                         const std::vector<int>& dims);

    // Expression levels, loosest first. evaluateText reads the text without compiled forms.
    ScriptValue evaluateText(std::size_t& cursor, int bound = kNoBound);
    ScriptValue evaluateForm(const ExpressionForm& e, std::size_t& cursor);
    static BinaryOp operatorOf(const Token& t);
    ScriptValue operandValue(const Token& operand, std::size_t& cursor);
    std::optional<ScriptValue> simpleBinary(const Token& left, const Token& op, std::size_t& cursor,
                                            int bound);
    ScriptValue assignment(std::size_t& cursor, int bound);
    ScriptValue assignTo(const Token& target, const std::optional<ArrayRef>& ref, const Token& op,
                         std::size_t& cursor);
    ScriptValue assignToArray(const ArrayRef& ref, std::size_t& cursor);
    std::optional<ScriptValue> appendToItself(const Token& target, std::size_t& cursor);
    ScriptValue conditional(std::size_t& cursor, int bound);
    ScriptValue binaryLevels(std::size_t& cursor, int bound);
    ScriptValue additive(std::size_t& cursor, int bound);
    void additiveRest(ScriptValue& left, std::size_t& cursor);
    ScriptValue multiplicative(std::size_t& cursor, int bound);
    void multiplicativeRest(ScriptValue& left, std::size_t& cursor);
    ScriptValue prefix(std::size_t& cursor, int bound);
    ScriptValue incrementElement(const Token& op, std::size_t& cursor);
    ScriptValue primary(const Token& t, std::size_t& cursor);
    ScriptValue variableOperand(const Token& word, std::size_t& cursor);
    ScriptValue literalValue(const Token& token);

    // Variable access by interned name.
    ScriptValue* findVariable(std::uint32_t nameId);
    ScriptValue* findVariable(const Token& word);  // remembers the answer for the name
    ScriptValue* findVariableNamed(const std::string& name);
    void storeConverted(ScriptValue& variable, const ScriptValue& value);
    void storeInto(ValuePlace place, const ScriptValue& value);
    ScriptValue* declareVariable(Scope scope, std::uint32_t nameId, const ScriptValue& value);
    std::uint32_t scopeId(Scope scope) const;

    // Compiled forms (compiled_forms.cpp, form_evaluation.cpp).
    const ExpressionForm* expressionFormAt(std::size_t position, int bound);
    const Block* blockFormAt(std::size_t position);
    ScriptValue evalForm(const Form& f);
    void execForm(const Form& f);
    bool execIntStore(const Form& f);
    ScriptValue binaryForm(const Form& f);
    [[gnu::noinline]] ScriptValue otherForm(const Form& f);
    std::pair<const ScriptValue*, const ScriptValue*> binaryOperands(const Form& f,
                                                                     ScriptValue& leftCopy,
                                                                     ScriptValue& rightCopy);
    // toInt of the form's value; a plain int variable inline, the rest in formIntOther.
    [[gnu::always_inline]] int formInt(const Form& f) {
        if (f.kind == FormKind::Variable) {
            const ScriptValue* v = slotVariable(f.slot);
            if (v != nullptr && v->isInt()) return v->asInt();
        } else if (f.kind == FormKind::Constant && f.constant.isInt()) {
            return f.constant.asInt();
        } else if (f.kind == FormKind::Binary && f.a->kind == FormKind::Variable &&
                   f.b->kind == FormKind::Constant && f.b->constant.isInt() &&
                   (f.op == BinaryOp::Add || f.op == BinaryOp::Subtract)) {
            // i + 1, i - 1
            const ScriptValue* v = slotVariable(f.a->slot);
            if (v != nullptr && v->isInt()) {
                return intOutcome(f.op, f.text, v->asInt(), f.b->constant.asInt());
            }
        }
        return formIntOther(f);
    }
    int formIntOther(const Form& f);
    [[gnu::noinline]] int formIntInGeneral(const Form& f);
    // A variable's, constant's or element's value in place (an int element's in scratch);
    // null for other forms and for elements whose subscripts could change something.
    const ScriptValue* plainOperand(const Form& f, ScriptValue& scratch);
    [[gnu::always_inline]] static const ScriptValue* placeValue(ValuePlace place,
                                                                ScriptValue& scratch) {
        if (place.integer == nullptr) return place.value;
        scratch = ScriptValue::ofInt(*place.integer);
        return &scratch;
    }
    // Whether the form is a plain operand holding an int, and which: a constant, a variable
    // remembered by its slot and an element of one subscript answered inline.
    [[gnu::always_inline]] bool plainInt(const Form& f, int& out) {
        const ScriptValue* v = nullptr;
        if (f.kind == FormKind::Constant) {
            v = &f.constant;
        } else if (f.kind == FormKind::Variable && f.slot.variable != nullptr &&
                   f.slot.generation == variables_.generation() &&
                   f.slot.scope == scopePath_.current()) {
            v = f.slot.variable;
        } else if (f.kind == FormKind::Element && f.pure && f.subscripts.size() == 1) {
            const ValuePlace place = requiredElement(f);
            if (place.integer != nullptr) {
                out = *place.integer;
                return true;
            }
            v = place.value;
        } else if (f.kind == FormKind::Binary) {
            return false;  // (n % 2) == 0: no plain operand
        } else {
            ScriptValue scratch;
            v = plainOperand(f, scratch);
            if (v == nullptr || !v->isInt()) return false;
            out = v->asInt();
            return true;
        }
        if (!v->isInt()) return false;
        out = v->asInt();
        return true;
    }
    bool formTruth(const Form& f);
    // A double, bigint or float variable given a pure form's value without making the
    // value, when it is known exactly as the variable takes it (approximate_forms.cpp);
    // false to run the assignment as before.
    bool storeApproximate(ScriptValue& variable, const Form& form);
    bool approximate(const Form& f, Approximation& out);
    bool approximateTruth(const Form& f, bool& outcome);
    // The same for forms of small whole numbers, in 64 bits (whole_forms.cpp).
    bool wholeOperand(const Form& f, WholeOperand& out);
    // A variable or constant, or an operation of two, read in place, others through
    // wholeOperand; inline in whole_forms.cpp, the only file that calls it.
    inline bool wholeLeaf(const Form& f, WholeOperand& out);
    bool wholeTruth(const Form& f, bool& outcome);
    bool storeWhole(ScriptValue& variable, ValueType target, const Form& form);
    // The number an int, or an int operation of two plain ints (i + 1, n - 1), stands for,
    // whether its value is kept as an int or as a whole float; false for other forms.
    [[gnu::always_inline]] bool intValued(const Form& f, int& out) {
        if (f.kind == FormKind::Binary) {
            if (f.op >= BinaryOp::LogicalAnd) return false;
            int left = 0;
            int right = 0;
            if (!plainInt(*f.a, left) || !plainInt(*f.b, right)) return false;
            out = intOutcome(f.op, f.text, left, right);
            return true;
        }
        return plainInt(f, out);
    }
    [[gnu::noinline]] bool formTruthInGeneral(const Form& f);
    ScriptValue postIncrement(ValuePlace place, int delta);
    ScriptValue assignForm(const Form& f, bool wanted);
    ScriptValue assignElementForm(const Form& f, bool wanted);
    ScriptValue storeAssigned(ScriptValue& variable, ScriptValue&& right, bool wanted);
    ScriptValue compoundForm(const Form& f);
    ScriptValue callForm(const Form& f, bool takeResult);
    // Calls of functions of scalar parameters with few arguments (plain_calls.cpp).
    bool takesPlainCall(const Form& f) const;
    ScriptValue plainArgument(ScriptValue& argument, ValueType type) const;
    const ScriptValue* standingValue(const Form& operand);
    ScriptValue argumentValue(const Form& argument);
    [[gnu::noinline]] ScriptValue plainCall(const Form& f, bool takeResult);
    ArgumentSpan pushArguments(const Form& f);
    const Form& pushArgumentList(const Form& f);
    ScriptValue chainForm(const Form& f);
    ScriptValue chained(const Form& f, ScriptValue left);
    ScriptValue tailOf(const Form& f, ScriptValue value);
    [[noreturn]] void faultForm(const Form& f);
    ScriptValue builtinForm(const Form& f);
    // valueWanted false: the call stands as a statement and its value is thrown away.
    ScriptValue runBuiltin(const Form& f, std::size_t& end, bool valueWanted = true);
    BlockResult runBlock(const Block& block, std::size_t& cursor);
    [[gnu::noinline]] BlockResult returnBranch(const Block& branch);
    [[gnu::noinline]] std::optional<BlockResult> otherStep(const Step& s, std::size_t& cursor);
    bool builtinStep(const Step& s, std::size_t& cursor);
    static constexpr std::size_t kNowhere = std::string_view::npos;
    const Block* restFormAt(std::size_t position, int depth, std::size_t ifStart);
    BlockResult runRest(std::size_t position, int depth, std::size_t ifStart, std::size_t& cursor);
    [[gnu::noinline]] BlockResult branchEnded(const Step& s, const Block& branch, std::size_t at,
                                              std::size_t& cursor);
    std::optional<BlockResult> partingIf(const Step& s, std::size_t& cursor);
    [[gnu::noinline]] std::optional<BlockResult> partingStep(const Step& s,
                                                             std::size_t& cursor);
    BlockResult runLoopStep(const Step& s);
    void returnElementStep(const Step& s);
    // The variable a slot names, remembered while no variable is added and the same call runs.
    [[gnu::always_inline]] ScriptValue* slotVariable(const VariableSlot& slot) {
        if (slot.generation == variables_.generation() && slot.scope == scopePath_.current()) {
            return slot.variable;
        }
        return lookUpSlot(slot);
    }
    [[gnu::always_inline]] ScriptValue* requiredVariable(const VariableSlot& slot) {
        ScriptValue* variable = slotVariable(slot);
        if (variable == nullptr) failUndeclared(slot);
        return variable;
    }
    ScriptValue* lookUpSlot(const VariableSlot& slot);
    [[noreturn]] static void failUndeclared(const VariableSlot& slot);
    [[noreturn]] static void failSubscript(int subscript);
    // The first array of an element form's base name with as many dimensions as it has
    // subscripts, remembered while no array is declared and the same call runs.
    [[gnu::always_inline]] ArrayBlock* formArray(const Form& f) {
        if (f.arrayGeneration == arrays_.generation() &&
            (f.arrayScope == scopePath_.current() || f.arrayScope == kAnyScope)) {
            return f.array;
        }
        return lookUpFormArray(f);
    }
    [[gnu::noinline]] ArrayBlock* lookUpFormArray(const Form& f);
    static constexpr std::uint32_t kAnyScope = ~std::uint32_t{0};
    // The element a form names, empty when there is none (its subscripts left in
    // `subscripts`). Subscripts in range of the form's array are answered inline.
    [[gnu::always_inline]] ValuePlace formElement(const Form& f, Subscripts& subscripts) {
        if (f.subscripts.size() == 1) {
            const int subscript = formInt(*f.subscripts[0]);
            ArrayBlock* array = formArray(f);
            if (array != nullptr && static_cast<unsigned>(subscript) < array->dim(0)) {
                return array->at(static_cast<unsigned>(subscript));
            }
            return elementAtSubscript(f, subscript, subscripts);
        }
        if (f.subscripts.size() == 2 && f.pureSubscripts) {
            // m[i][j]: pure subscripts may be read again by the general path when the
            // shortcut gives way.
            const int first = formInt(*f.subscripts[0]);
            ArrayBlock* array = formArray(f);
            if (array != nullptr && static_cast<unsigned>(first) < array->dim(0)) {
                const int second = formInt(*f.subscripts[1]);
                if (static_cast<unsigned>(second) < array->dim(1)) {
                    return array->at(std::size_t{static_cast<unsigned>(first)} * array->dim(1) +
                                     static_cast<unsigned>(second));
                }
            }
        }
        return formElementInGeneral(f, subscripts);
    }
    [[gnu::always_inline]] ValuePlace requiredElement(const Form& f) {
        Subscripts subscripts;
        const ValuePlace place = formElement(f, subscripts);
        if (!place) failUndeclaredElement(f, subscripts);
        return place;
    }
    [[gnu::noinline]] ValuePlace formElementInGeneral(const Form& f, Subscripts& subscripts);
    ValuePlace generalElement(const Form& f, Subscripts& subscripts);
    [[gnu::noinline]] ValuePlace elementAtSubscript(const Form& f, int subscript,
                                                    Subscripts& subscripts);
    ValuePlace elementOfSubscripts(const Form& f, const Subscripts& subscripts);
    [[noreturn]] void failUndeclaredElement(const Form& f, const Subscripts& subscripts);
    ArrayRef formArrayRef(const Form& f, const Subscripts& subscripts) const;

    static bool isFunctionName(const void* self, std::uint32_t nameId);
    [[noreturn]] static void failMemory(std::string_view detail);
    [[gnu::noinline]] void checkTableGrowth(std::uint32_t nameId) const;
    [[noreturn]] static void failStop();

    const BuiltinLibrary& builtins_;
    int radix_ = 10;
    std::atomic<bool> stopRequested_{false};
    NameTable names_;
    Lexer lexer_;
    VariableStore variables_;
    ScopePath scopePath_;
    std::unordered_map<std::uint32_t, FunctionEntry> functions_;
    std::vector<ScriptValue> valueStack_;
    std::vector<ScriptValue> arguments_;  // the argument stack
    StackGuard stackGuard_;
    bool running_ = false;
    std::size_t memoryBudget_ = kDefaultMemoryBudget;
    std::int64_t ownedAtStart_ = 0;  // ScriptValue::ownedBytesOnThisThread when the run began
    // Where the statement that raised the run's error begins: the innermost one, noted as
    // the error passes through it on its way out (npos until then).
    std::size_t errorAt_ = std::string_view::npos;
    void noteErrorAt(std::size_t position) noexcept {
        if (errorAt_ == std::string_view::npos) errorAt_ = position;
    }
    ConsoleChannel console_;
    struct LoopMemorySign {
        std::int64_t owned = -1;
        std::size_t variables = 0;
        std::size_t values = 0;
        std::size_t arguments = 0;
        std::size_t arrays = 0;
        bool operator==(const LoopMemorySign&) const = default;
    };
    LoopMemorySign lastLoopMemory_;
    bool compiledForms_ = true;
    bool formsEnabled_ = false;  // set once the pre-scan has classified every function name
    std::size_t textReadings_ = 0;
    FormCache forms_;
    ArrayStore arrays_;
    // Where an element assignment whose whole-array reading ends elsewhere than its value's
    // ended, when that reading was taken (kNowhere otherwise); read by its statement's step.
    // Last, so that the fields before it keep their places.
    std::size_t partedAt_ = kNowhere;
};

}  // namespace numiko
