// Compiled forms: what reading an expression or a block from the text would do, worked out
// once and kept for the run, so that code run again (loop and function bodies) is not read
// token by token again. A form mirrors the evaluator's reading exactly: the same operands in
// the same order, the same conversions, the same errors at the same moment (a fault form
// stands where the reader raises a syntax error). Where the reading goes on at a place only
// the run knows, the block goes on with the forms of its rest from that place. Built-in
// calls and declarations are still read from the text, as are the few readings the compiler
// declines (two ways of reading one expression that end in two places).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <forward_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "interpreter/argument_source.h"
#include "interpreter/interpreter_exception.h"
#include "interpreter/pair_table.h"
#include "interpreter/script_value.h"
#include "interpreter/token.h"
#include "interpreter/typed_operators.h"

namespace numiko {

struct FunctionEntry;
class ArrayBlock;

// The subscripts of one element reference, without allocating.
struct Subscripts {
    static constexpr std::size_t kMax = 20;
    std::array<int, kMax> values;  // the first count are set
    std::size_t count = 0;
    std::vector<int> vector() const { return {values.begin(), values.begin() + count}; }
};

enum class FormKind : std::uint8_t {
    Constant,
    Variable,
    Element,
    PostIncrement,         // a++ / a--
    PostIncrementElement,  // a[i]++
    Binary,
    Negate,
    Not,
    Complement,
    PreIncrement,         // ++e: e's value plus one, stored into the word after the operator
    PreIncrementElement,  // ++a[i]
    Conditional,
    Assign,
    AssignElement,
    Compound,
    CompoundElement,
    Call,
    Builtin,
    Fault,     // a, when set, read first (as an int with asInt), then the error raised
    RefThen,   // a's subscripts read as a reference and dropped, then b read from the start
    Guard,     // the stack checked (token), then a
    Chain,     // a, then each argumentFirst operator applied with its argument in turn
};

// The type a binary operator's outcome takes.
enum class ResultRule : std::uint8_t {
    Float,     // every level but shift, + and -
    LeftType,  // shift: the left operand's type
    Additive,  // + and -: string when either operand is a string, else float
};

// What "=" does when its element target turns out to name a whole array.
enum class ArrayAssignment : std::uint8_t { Fill, Copy, CallResult };

struct Form;

// A variable named by a word; the look-up is remembered while no variable was added and the
// same call is running.
struct VariableSlot {
    Token word;
    mutable std::uint64_t generation = ~std::uint64_t{0};
    mutable std::uint32_t scope = 0;
    mutable ScriptValue* variable = nullptr;
    // Where the local last found stood among its scope's variables (VariableStore::kNoPlace
    // for none): the same function at another depth declares it at the same place.
    mutable std::uint32_t place = ~std::uint32_t{0};
    mutable std::uint32_t nameId = 0;  // the word's name, once looked up (0: not yet)
};

struct Form {
    FormKind kind = FormKind::Constant;
    bool pure = false;            // reading it twice gives the same value and changes nothing
    bool pureSubscripts = false;  // element forms: every subscript is pure
    BinaryOp op = BinaryOp::Add;
    ResultRule rule = ResultRule::Float;
    ArrayAssignment arrayAssignment = ArrayAssignment::Fill;
    // How many more times a whole-number reading of this form is passed over, after it last
    // declined (whole_forms.cpp): a double or a long number will most likely decline again.
    mutable std::uint8_t wholeSkips = 0;
    int delta = 0;          // increments: +1 or -1
    Token token;            // operators: the operator; calls: the name; first token of the text
    std::string_view text;  // the token's text, read once
    ScriptValue constant;   // constants
    VariableSlot slot;      // variables and variable targets
    // Element forms: the first array of their base name with as many dimensions, as the
    // scope found it while the arrays were as their generation says.
    mutable ArrayBlock* array = nullptr;
    mutable std::uint64_t arrayGeneration = ~std::uint64_t{0};
    mutable std::uint32_t arrayScope = 0;
    bool hasSlot = false;  // pre-increment: whether a word follows the operator
    const Form* a = nullptr;
    const Form* b = nullptr;
    const Form* c = nullptr;
    const Form* append = nullptr;               // s = s + x: the x appended in place
    std::vector<const Form*> subscripts;        // element forms: base token's subscripts
    std::vector<const Form*> arguments;         // calls
    std::vector<std::uint8_t> elementArgument;  // calls: 1 where the argument is a[...]
    std::vector<Token> argumentFirst;           // calls: each argument's first token
    union {
        const FunctionEntry* function = nullptr;  // calls
        BuiltinSite* site;  // builtins: what the call's list holds by position
    };
    // Builtins: just past the call's ")" (just past the name when the list has no "(" or
    // no ")", which the call's reading raises). A call statement's argument lists read two
    // ways: where each list ends. A whole-array assignment read two ways: where its whole
    // array's reading ends when that is not where its value's does (0 otherwise).
    std::size_t end = 0;
    std::vector<const Form*> references;  // calls: a[...] read as a reference, or null
    mutable bool frameCall = false;  // calls: known to bind from the call's own frame
    // Calls: for an element argument whose value is read apart from its reference, the
    // arguments read after the reference when it names a whole array (null for others).
    std::vector<const Form*> alternatives;
    std::string_view member;  // general element forms: the member after the subscripts
    ErrorCode fault = ErrorCode::None;  // faults: the error raised, its detail in text
    bool asInt = false;  // faults: a's value is taken as a subscript before the error
    // Element forms with an empty "[]" or a member: the subscripts are in arguments (null
    // for empty), read by the general path only.
    bool general = false;
};

// A whole expression as evaluate reads it from one position.
struct ExpressionForm {
    const Form* form = nullptr;
    Token first;          // the stack check's detail
    std::size_t end = 0;  // where the reading evaluator leaves the cursor
};

enum class StepKind : std::uint8_t {
    Expression,
    Call,
    Builtin,  // a built-in call, its list read through its form
    If,
    IfParting,  // an if whose untaken then branch ends elsewhere than the taken one
    // An expression or call statement whose reading, taken one way or the other at run time,
    // ends in another place than its forms expect; the block goes on from there.
    ExpressionParting,
    CallParting,
    While,
    For,
    ReturnVoid,
    ReturnValue,
    ReturnElement,
    Declare,  // local variables and arrays of one type
    Break,
    Continue,
};

struct Block;

// The sizes an array declarator or an array parameter writes, as parseArrayRef reads them.
struct ArraySizes {
    Token word;                                // the base name
    std::vector<const ExpressionForm*> sizes;  // null for an empty "[]"
    bool closed = true;  // false: the last size lacks its "]", and the text's refusal follows
};

// Where the reading of a statement or a parameter list refuses the text: the error it raises
// once everything read before has run.
struct Refusal {
    ErrorCode code = ErrorCode::None;
    std::string_view detail;
};

// One name of a local declaration: a variable, or an array with its sizes, and what it
// starts with (its type's zero without "=").
struct Declarator {
    Token name;
    const ArraySizes* array = nullptr;
    const ExpressionForm* initial = nullptr;
    // A variable's declarator: the scope it declared the variable in last, and the variable.
    mutable std::uint32_t scope = ~std::uint32_t{0};
    mutable ScriptValue* variable = nullptr;
};

struct Declaration {
    ValueType type = ValueType::Int;
    std::vector<Declarator> declarators;  // in the order written
    Refusal refusal;                      // raised after them unless None
};

struct Step {
    StepKind kind = StepKind::Expression;
    const Form* form = nullptr;  // expression, condition, loop test, returned value
    const Form* init = nullptr;  // for
    const Form* step = nullptr;  // for
    const Block* body = nullptr;
    const Block* orElse = nullptr;
    std::size_t start = 0;  // where the statement begins (errors are reported there)
    // Parting ifs: where the statement ends when the condition is false.
    std::size_t end = 0;
    int depth = 0;  // built-in steps and ifs: the block's brace depth there
    const Declaration* declaration = nullptr;  // declare steps
};

struct Block {
    std::vector<Step> steps;
    std::size_t end = 0;  // just past the closing "}"
};

// The forms of one run, by text position; emptied with the run. A position the compiler
// declined is remembered too (as null), so it is not tried again.
class FormCache {
  public:
    // known tells whether the position was compiled or declined before.
    const ExpressionForm* expression(std::size_t position, int bound, bool& known) const;
    void putExpression(std::size_t position, int bound, const ExpressionForm* form);
    const Block* block(std::size_t position, bool& known) const;
    void putBlock(std::size_t position, const Block* block);
    // The rest of a block from a position at a brace depth; with ifStart set, the position
    // ends the then branch of the if starting there, and an else after it is passed over.
    const Block* rest(std::size_t position, int depth, std::size_t ifStart, bool& known) const;
    void putRest(std::size_t position, int depth, std::size_t ifStart, const Block* block);

    Form* newForm() { return added(forms_); }
    Block* newBlock() { return added(blocks_); }
    ExpressionForm* newExpression() { return added(expressionForms_); }
    Declaration* newDeclaration() { return added(declarations_); }
    ArraySizes* newArraySizes() { return added(arraySizes_); }
    // A detail text of a fault, kept with the forms.
    std::string_view keepText(std::string_view text) {
        bytes_ += sizeof(std::string) + text.size();
        return texts_.emplace_back(text);
    }
    BuiltinSite* newSite() {
        bytes_ += sizeof(BuiltinSite);
        return &sites_.emplace_front();
    }
    void clear();
    // About what the forms take, and their index by position.
    std::size_t bytes() const {
        return bytes_ + expressions_.bytes() + blocksByPosition_.bytes() +
               rests_.size() * kRestBytes +
               expressionList_.capacity() * sizeof(const ExpressionForm*) +
               blockList_.capacity() * sizeof(const Block*);
    }

  private:
    template <class T>
    T* added(std::deque<T>& store) {
        bytes_ += sizeof(T);
        return &store.emplace_back();
    }
    static std::uint64_t key(std::size_t position, int bound) {
        return (std::uint64_t{position} << 8) | static_cast<std::uint8_t>(bound);
    }
    // Positions to places in the lists (the lists hold null where the compiler declined).
    PairTable expressions_;
    PairTable blocksByPosition_;
    std::vector<const ExpressionForm*> expressionList_;
    std::vector<const Block*> blockList_;
    std::deque<Form> forms_;
    std::deque<Block> blocks_;
    std::deque<ExpressionForm> expressionForms_;
    std::deque<std::string> texts_;
    using RestKey = std::tuple<std::size_t, int, std::size_t>;
    std::map<RestKey, const Block*> rests_;
    static constexpr std::size_t kRestBytes = 96;  // about what one entry of rests_ takes
    std::forward_list<BuiltinSite> sites_;  // never move once made
    std::deque<Declaration> declarations_;
    std::deque<ArraySizes> arraySizes_;
    std::size_t bytes_ = 0;
};

}  // namespace numiko
