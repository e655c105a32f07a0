// The compiler of forms. Each routine follows the reading routine of the same name in
// expression.cpp or statements.cpp step by step, moving the cursor exactly as it does, and
// records what that routine would compute instead of computing it. Where the reading
// routine raises an error, a fault form raises it when the run gets there; where its path
// depends on something only the run knows, the form carries every path; where the two ways
// of a statement's reading end in two places, its step goes on from where the run ends.
#include "interpreter/compiled_forms.h"

#include <algorithm>
#include <string>
#include <unordered_map>
#include <utility>

#include "interpreter/expression_grammar.h"
#include "interpreter/folded_forms.h"
#include "interpreter/script_interpreter.h"

namespace numiko {

const ExpressionForm* FormCache::expression(std::size_t position, int bound, bool& known) const {
    const std::optional<std::uint32_t> place = expressions_.find(key(position, bound));
    known = place.has_value();
    return known ? expressionList_[*place] : nullptr;
}

void FormCache::putExpression(std::size_t position, int bound, const ExpressionForm* form) {
    expressions_.insert(key(position, bound), static_cast<std::uint32_t>(expressionList_.size()));
    expressionList_.push_back(form);
}

const Block* FormCache::block(std::size_t position, bool& known) const {
    const std::optional<std::uint32_t> place = blocksByPosition_.find(position);
    known = place.has_value();
    return known ? blockList_[*place] : nullptr;
}

void FormCache::putBlock(std::size_t position, const Block* block) {
    blocksByPosition_.insert(position, static_cast<std::uint32_t>(blockList_.size()));
    blockList_.push_back(block);
}

const Block* FormCache::rest(std::size_t position, int depth, std::size_t ifStart,
                             bool& known) const {
    auto it = rests_.find(RestKey{position, depth, ifStart});
    known = it != rests_.end();
    return known ? it->second : nullptr;
}

void FormCache::putRest(std::size_t position, int depth, std::size_t ifStart,
                        const Block* block) {
    rests_.emplace(RestKey{position, depth, ifStart}, block);
}

void FormCache::clear() {
    rests_.clear();
    expressions_.clear();
    blocksByPosition_.clear();
    expressionList_ = {};
    blockList_ = {};
    forms_ = {};
    blocks_ = {};
    expressionForms_ = {};
    texts_ = {};
    sites_ = {};
    declarations_ = {};
    arraySizes_ = {};
    bytes_ = 0;
}

using namespace grammar;

namespace {

// Every this many levels of nested expressions a form checks the stack before it runs, as
// the reading evaluator checks it at every level: forms compiled near the top of the stack
// may run deeper down.
constexpr int kGuardEvery = 32;
// A chain of + - or * / % longer than this runs as a loop, as it is read, not as a tree.
constexpr std::size_t kChainAfter = 16;

struct Declined {};

// Null stands for an empty "[]", which reads nothing.
bool allPure(const std::vector<const Form*>& forms) {
    for (const Form* f : forms) {
        if (f != nullptr && !f->pure) return false;
    }
    return true;
}

// What arrayRef read: the subscripts (null for an empty "[]") and a member after them.
struct Reference {
    std::vector<const Form*> subscripts;
    bool general = false;  // an empty "[]" or a member: only the general path reads it
    std::string_view member;
};

}  // namespace

class FormCompiler {
  public:
    explicit FormCompiler(ScriptInterpreter& run) : run_(run), cache_(run.forms_) {}

    const ExpressionForm* expression(std::size_t position, int bound) {
        try {
            std::size_t cursor = position;
            return expressionAt(cursor, bound);
        } catch (const Declined&) {
            return nullptr;
        }
    }

    const Block* block(std::size_t position) {
        try {
            std::size_t cursor = position;
            return executeBlock(cursor, std::string_view::npos);
        } catch (const Declined&) {
            return nullptr;
        }
    }

    // The rest of a block from `position` at brace depth `depth` (blockRest); with ifStart
    // set, an else at the position is passed over first, as after an if's then branch.
    const Block* rest(std::size_t position, int depth, std::size_t ifStart) {
        try {
            std::size_t cursor = position;
            Block* block = cache_.newBlock();
            if (ifStart != kNowhere) {
                cursor = afterTaken(*block, position, ifStart);
                if (cursor == kNowhere) return block;
            }
            statements(*block, cursor, depth);
            return block;
        } catch (const Declined&) {
            return nullptr;
        }
    }

    // False when the sizes of an array parameter hold what the forms do not take.
    bool parameterList(const FunctionEntry& function) {
        try {
            bindParameters(function);
            return true;
        } catch (const Declined&) {
            return false;
        }
    }

  private:
    [[noreturn]] static void decline() { throw Declined{}; }

    Token next(std::size_t& cursor) { return run_.nextToken(cursor); }
    Token peek(std::size_t cursor) { return run_.peekToken(cursor); }

    Form* make(FormKind kind) {
        Form* f = cache_.newForm();
        f->kind = kind;
        return f;
    }

    // A form raising the error the reading routine raises here, after reading `before` (as
    // a subscript with asInt). The statement holding it ends there whenever it runs.
    const Form* fault(ErrorCode code, std::string_view detail, const Form* before = nullptr,
                      bool asInt = false) {
        Form* f = make(FormKind::Fault);
        f->fault = code;
        f->text = cache_.keepText(detail);
        f->a = before;
        f->asInt = asInt;
        faulted_ = true;
        return f;
    }

    struct Nesting {
        explicit Nesting(int& depth) : depth_(depth) { ++depth_; }
        ~Nesting() { --depth_; }
        int& depth_;
    };

    // Whether the stack runs low here, where the reading routine raises code 17.
    bool stackLow(const Token& at) const {
        try {
            run_.stackGuard_.check(at);
            return false;
        } catch (const CInterpreterException&) {
            return true;
        }
    }

    // ---- expressions (expression.cpp) ----

    // What evaluate does from the cursor: the expression and the token its stack check names.
    const ExpressionForm* expressionAt(std::size_t& cursor, int bound) {
        Token first = peek(cursor);
        const Form* form = evaluate(cursor, bound);
        ExpressionForm* e = cache_.newExpression();
        e->form = form;
        e->first = first;
        e->end = cursor;
        return e;
    }

    // expression = ";" | ( assignment | conditional )
    //              { ( "+" | "-" | "*" | "/" | "%" ) expression-without-additive } ;
    // Deep text is compiled as deep as the stack allows: where it runs low, the form raises
    // the reader's code 17 (the reader runs low at about the same depth).
    const Form* evaluate(std::size_t& cursor, int bound) {
        Nesting nesting(nesting_);
        if (stackLow(peek(cursor))) {
            const Token first = next(cursor);
            return fault(ErrorCode::OutOfMemory, first.text());
        }
        const std::size_t start = cursor;
        const Form* v = evaluateFrom(cursor, bound);
        if (nesting_ % kGuardEvery != 0 || faulted_) return v;
        Form* f = make(FormKind::Guard);
        f->token = peek(start);
        f->text = f->token.text();
        f->a = v;
        f->pure = v->pure;
        return f;
    }

    // expression (evaluate's production), read without the stack check.
    const Form* evaluateFrom(std::size_t& cursor, int bound) {
        std::size_t start = cursor;
        Token first = next(cursor);
        if (first.is(TokenKind::Semicolon)) {
            Form* f = make(FormKind::Constant);
            f->constant = ScriptValue::ofFloat(BigNumber());
            f->pure = true;
            return f;
        }
        if (isOperand(first)) {
            Token after = peek(cursor);
            if (endsOperand(after)) return operand(first, cursor);
            if (const Form* f = simpleBinary(first, after, cursor, bound)) return f;
        }
        cursor = start;
        const Form* v =
            first.is(TokenKind::Word) ? assignment(cursor, bound) : conditional(cursor, bound);
        if (bound != ScriptInterpreter::kNoBound) return v;
        for (;;) {
            if (faulted_) return v;  // what follows a fault is never read
            Token t = peek(cursor);
            if (t.is(TokenKind::Multiplicative)) {
                v = multiplicativeRest(v, cursor);
            } else if (t.is(TokenKind::Additive)) {
                v = additiveRest(v, cursor);
            } else {
                return v;
            }
        }
    }

    // operand = variable | literal ;
    const Form* operand(const Token& t, std::size_t& cursor) {
        return t.is(TokenKind::Word) ? variableOperand(t, cursor) : literal(t);
    }

    const Form* binary(const Token& op, const Form* left, const Form* right, ResultRule rule) {
        Form* f = make(FormKind::Binary);
        f->op = run_.operatorOf(op);
        f->token = op;
        f->text = op.text();
        f->a = left;
        f->b = right;
        f->rule = rule;
        f->pure = left->pure && right->pure;
        return f;
    }

    // simple-binary = operand ( binary-op | "+" | "-" | "*" | "/" | "%" ) operand ;
    // The shortcut for two plain operands, taken only where an operand ends after the second.
    const Form* simpleBinary(const Token& left, const Token& op, std::size_t& cursor, int bound) {
        int level = levelOf(op.kind());
        bool multiplicative = op.is(TokenKind::Multiplicative);
        bool additive = op.is(TokenKind::Additive);
        if (level < 0 && !multiplicative && !additive) return nullptr;
        if ((multiplicative && stopsAt(bound, kMultiplicativeBound)) ||
            (additive && bound != ScriptInterpreter::kNoBound)) {
            return nullptr;
        }
        std::size_t at = op.end();
        Token right = next(at);
        if (!isOperand(right) || !endsOperand(peek(at))) return nullptr;
        const Form* a = operand(left, cursor);
        const Form* b = operand(right, at);
        cursor = at;
        ResultRule rule = ResultRule::Float;
        if (level == kShiftLevel) rule = ResultRule::LeftType;
        if (additive) rule = ResultRule::Additive;
        return binary(op, a, b, rule);
    }

    // assignment = target ( "=" | compound-op ) expression ;   otherwise a conditional
    // target     = name | name subscripts [ member ] ;
    const Form* assignment(std::size_t& cursor, int bound) {
        std::size_t save = cursor;
        Token target = next(cursor);
        if (!target.is(TokenKind::Word)) {
            cursor = save;
            return conditional(cursor, bound);
        }
        Reference subscripts;
        bool element = false;
        if (peek(cursor).is(TokenKind::Bracket, '[')) {
            cursor = save;
            subscripts = arrayRef(cursor);
            element = true;
        }
        Token op = next(cursor);
        if (op.is(TokenKind::Assignment) || op.is(TokenKind::CompoundAssignment)) {
            return assignTo(target, element, std::move(subscripts), op, cursor, bound);
        }
        if (faulted_ && element) return elementOf(target, std::move(subscripts));
        cursor = save;
        if (!element || allPure(subscripts.subscripts)) return conditional(cursor, bound);
        // The subscripts were read once as a reference for nothing, then read again.
        Form* f = make(FormKind::RefThen);
        f->a = elementOf(target, std::move(subscripts));
        f->b = conditional(cursor, bound);
        return f;
    }

    // variable = name subscripts [ member ] ;
    // The element base[subscripts...], read as an operand.
    const Form* elementOf(const Token& base, Reference subscripts) {
        Form* f = make(FormKind::Element);
        f->slot.word = base;
        refer(*f, std::move(subscripts));
        f->pure = f->pureSubscripts;
        return f;
    }

    // An element form's reference: plain subscripts where the fast paths read them; with an
    // empty "[]" or a member, apart (in arguments, null for empty) for the general path.
    static void refer(Form& f, Reference r) {
        f.pureSubscripts = allPure(r.subscripts);
        if (!r.general) {
            f.subscripts = std::move(r.subscripts);
            return;
        }
        f.general = true;
        f.member = r.member;
        f.arguments = std::move(r.subscripts);
    }

    // assignment = target ( "=" | compound-op ) expression ;
    const Form* assignTo(const Token& target, bool element, Reference subscripts,
                         const Token& op, std::size_t& cursor, int bound) {
        if (op.is(TokenKind::Assignment)) {
            if (element) return assignToElement(target, std::move(subscripts), cursor, bound);
            Form* f = make(FormKind::Assign);
            f->slot.word = target;
            f->token = target;
            f->text = target.text();
            std::size_t appendEnd = 0;
            f->append = appendToItself(target, cursor, appendEnd);
            f->a = evaluate(cursor, ScriptInterpreter::kNoBound);
            // "s + x" followed by what ends an operand is read by simpleBinary, which ends
            // where the append does.
            (void)appendEnd;
            return f;
        }
        Form* f = make(element ? FormKind::CompoundElement : FormKind::Compound);
        f->op = run_.operatorOf(op);
        f->token = op;
        f->text = op.text();
        f->slot.word = target;
        refer(*f, std::move(subscripts));
        f->a = evaluate(cursor, ScriptInterpreter::kNoBound);
        return f;
    }

    // self-append = name "=" name "+" operand ;
    // The same name twice, the operand ending the expression.
    // The x of "s = s + x" ending the expression, or null.
    const Form* appendToItself(const Token& target, std::size_t cursor, std::size_t& end) {
        std::size_t at = cursor;
        Token same = next(at);
        if (!same.is(TokenKind::Word) || same.nameId() != target.nameId()) return nullptr;
        if (!next(at).is(TokenKind::Additive, '+')) return nullptr;
        Token piece = next(at);
        if (!isOperand(piece) || !endsOperand(peek(at))) return nullptr;
        const Form* f = operand(piece, at);
        end = at;
        return f;
    }

    // element-assignment = name subscripts [ member ] "="
    //                      ( expression | array-ref | function-call | builtin-call ) ;
    // "=" with an element on the left (assignTo, assignToArray): the form also carries what
    // the reader does when the element turns out to name a whole array: it reads another
    // array's reference or a call (in b) instead of the value, and evaluate's loop goes on
    // from where that reading ends (the tail in c).
    const Form* assignToElement(const Token& target, Reference subscripts, std::size_t& cursor,
                                int bound) {
        Form* f = make(FormKind::AssignElement);
        f->slot.word = target;
        f->token = target;
        f->text = target.text();
        refer(*f, std::move(subscripts));
        if (faulted_) {
            f->a = evaluate(cursor, ScriptInterpreter::kNoBound);  // never run
            return f;
        }
        const Token t = peek(cursor);
        std::size_t valueEnd = cursor;
        f->a = evaluate(valueEnd, ScriptInterpreter::kNoBound);
        const bool valueFaults = faulted_;
        faulted_ = false;
        std::size_t wholeEnd = cursor;
        if (t.is(TokenKind::Word) && peek(t.end()).is(TokenKind::Bracket, '[')) {
            f->arrayAssignment = ArrayAssignment::Copy;
            f->b = reference(t, wholeEnd);
            faulted_ = referenceFaults_;
        } else if (t.is(TokenKind::FunctionName) || t.is(TokenKind::BuiltinName)) {
            f->arrayAssignment = ArrayAssignment::CallResult;
            wholeEnd = t.end();
            f->b = t.is(TokenKind::FunctionName) ? call(t, wholeEnd) : builtin(t, wholeEnd);
            if (f->b->kind == FormKind::Fault) f->arrayAssignment = ArrayAssignment::Fill;
        } else {
            f->arrayAssignment = ArrayAssignment::Fill;
        }
        if (f->arrayAssignment == ArrayAssignment::Fill || faulted_) {
            // Both readings meet the same fault, or the whole array is filled with the value.
            faulted_ = valueFaults || faulted_;
            cursor = valueEnd;
            return f;
        }
        if (wholeEnd != valueEnd && bound == ScriptInterpreter::kNoBound) {
            f->c = tail(wholeEnd);
        }
        if (joinEnds(valueFaults, valueEnd, wholeEnd, cursor)) partAt(*f, wholeEnd);
        return f;
    }

    // A whole-array assignment whose whole array's reading ends at `end`, elsewhere than its
    // value's. As the whole of a statement, the statement ends there when that reading is
    // taken; read directly inside "(" and ended by no ")", that reading meets the missing
    // ")" there, after its tail. Deeper it is declined.
    void partAt(Form& f, std::size_t end) {
        if (nesting_ == assignmentParts_) {
            f.end = end;
            parted_ = true;
            return;
        }
        const Token close = peek(end);
        if (nesting_ != parenParts_ || f.c == nullptr || close.is(TokenKind::Parenthesis, ')')) {
            decline();
        }
        f.c = fault(ErrorCode::MissingCloseParen, close.text(), f.c);
        faulted_ = false;  // the value's reading goes on
    }

    // tail = { ( "+" | "-" | "*" | "/" | "%" ) expression-without-additive } ;
    // evaluate's loop over + - and * / % from the cursor, on a value known at run time.
    const Form* tail(std::size_t& cursor) {
        Form* chain = make(FormKind::Chain);
        for (;;) {
            if (faulted_) return chain;
            Token op = peek(cursor);
            const bool multiplicative = op.is(TokenKind::Multiplicative);
            if (!multiplicative && !op.is(TokenKind::Additive)) return chain;
            next(cursor);
            chain->arguments.push_back(
                evaluate(cursor, multiplicative ? kMultiplicativeBound : kAdditiveBound));
            chain->argumentFirst.push_back(op);
        }
    }

    // Two ways of reading on from one place: where the text goes on after them (a fault on
    // one way leaves the other's end); faulted_ when both fault. True when both end, in two
    // places (the text going on after the first).
    bool joinEnds(bool firstFaults, std::size_t firstEnd, std::size_t secondEnd,
                  std::size_t& cursor) {
        const bool secondFaults = faulted_;
        faulted_ = firstFaults && secondFaults;
        cursor = firstFaults ? secondEnd : firstEnd;
        return !firstFaults && !secondFaults && firstEnd != secondEnd;
    }

    // conditional = chain [ "?" expression ":" expression ] ;
    const Form* conditional(std::size_t& cursor, int bound) {
        const Form* condition = binaryLevels(cursor, bound);
        if (faulted_ || !peek(cursor).is(TokenKind::Conditional, '?')) return condition;
        next(cursor);
        const Form* whenTrue = evaluate(cursor, ScriptInterpreter::kNoBound);
        const Form* whenFalse = whenTrue;  // never read when whenTrue faults
        if (!faulted_) {
            Token colon = next(cursor);
            whenFalse = colon.is(TokenKind::Conditional, ':')
                            ? evaluate(cursor, ScriptInterpreter::kNoBound)
                            : fault(ErrorCode::Syntax, colon.text());
        }
        Form* f = make(FormKind::Conditional);
        f->a = condition;
        f->b = whenTrue;
        f->c = whenFalse;
        f->pure = condition->pure && whenTrue->pure && whenFalse->pure;
        return f;
    }

    // chain = additive [ binary-op expression ] ;
    const Form* binaryLevels(std::size_t& cursor, int bound) {
        const Form* left = additive(cursor, bound);
        int pending = kShiftLevel + 1;
        for (;;) {
            if (faulted_) return left;
            Token op = peek(cursor);
            int level = levelOf(op.kind());
            if (level < 0 || level >= pending) return left;
            next(cursor);
            const Form* right = evaluate(cursor, ScriptInterpreter::kNoBound);
            left = binary(op, left, right,
                          level == kShiftLevel ? ResultRule::LeftType : ResultRule::Float);
            pending = level;
        }
    }

    // additive = multiplicative { ( "+" | "-" ) expression-without-additive } ;
    const Form* additive(std::size_t& cursor, int bound) {
        const Form* left = multiplicative(cursor, bound);
        if (!stopsAt(bound, kAdditiveBound)) left = additiveRest(left, cursor);
        return left;
    }

    // additive-rest = { ( "+" | "-" ) expression-without-additive } ;
    const Form* additiveRest(const Form* left, std::size_t& cursor) {
        Form* chain = nullptr;
        for (std::size_t count = 0;; ++count) {
            if (faulted_) return left;
            Token op = peek(cursor);
            if (!op.is(TokenKind::Additive)) return left;
            next(cursor);
            const Form* right = evaluate(cursor, kAdditiveBound);
            if (count < kChainAfter) {
                left = binary(op, left, right, ResultRule::Additive);
            } else {
                left = chain = chained(chain, left, op, right, ResultRule::Additive);
            }
        }
    }

    // A long chain of one level's operators: left, then each operator with its right operand
    // in turn, as additiveRest and multiplicativeRest compute them.
    Form* chained(Form* chain, const Form* left, const Token& op, const Form* right,
                  ResultRule rule) {
        if (chain == nullptr) {
            chain = make(FormKind::Chain);
            chain->a = left;
            chain->rule = rule;
            chain->pure = left->pure;
        }
        chain->arguments.push_back(right);
        chain->argumentFirst.push_back(op);
        chain->pure = chain->pure && right->pure;
        return chain;
    }

    // multiplicative = prefix { ( "*" | "/" | "%" ) expression-without-additive } ;
    const Form* multiplicative(std::size_t& cursor, int bound) {
        const Form* left = prefix(cursor, bound);
        if (!stopsAt(bound, kMultiplicativeBound)) left = multiplicativeRest(left, cursor);
        return left;
    }

    // multiplicative-rest = { ( "*" | "/" | "%" ) expression-without-additive } ;
    const Form* multiplicativeRest(const Form* left, std::size_t& cursor) {
        Form* chain = nullptr;
        for (std::size_t count = 0;; ++count) {
            if (faulted_) return left;
            Token op = peek(cursor);
            if (!op.is(TokenKind::Multiplicative)) return left;
            next(cursor);
            const Form* right = evaluate(cursor, kMultiplicativeBound);
            if (count < kChainAfter) {
                left = binary(op, left, right, ResultRule::Float);
            } else {
                left = chain = chained(chain, left, op, right, ResultRule::Float);
            }
        }
    }

    // prefix = ( "+" | "-" ) primary
    //        | ( "++" | "--" ) name subscripts [ member ]
    //        | ( "!" | "~" | "++" | "--" ) expression-without-additive
    //        | primary ;
    const Form* prefix(std::size_t& cursor, int bound) {
        (void)bound;
        Token op = next(cursor);
        if (op.is(TokenKind::Additive)) {
            const Form* operand = primary(next(cursor), cursor);
            if (!op.is(TokenKind::Additive, '-')) return operand;
            Form* f = make(FormKind::Negate);
            f->a = operand;
            f->pure = operand->pure;
            foldNegation(*f);
            return f;
        }
        if (!op.is(TokenKind::PrefixOperator)) return primary(op, cursor);
        bool logical = op.is(TokenKind::PrefixOperator, '!');
        bool complement = op.is(TokenKind::PrefixOperator, '~');
        int delta = op.text() == "++" ? 1 : -1;
        Token named = peek(cursor);
        if (!logical && !complement && named.is(TokenKind::Word)) {
            std::size_t afterName = cursor;
            next(afterName);
            if (peek(afterName).is(TokenKind::Bracket, '[')) {
                Form* f = make(FormKind::PreIncrementElement);
                f->slot.word = named;
                refer(*f, arrayRef(cursor));
                f->delta = delta;
                return f;
            }
        }
        const Form* operand = evaluate(cursor, kPrefixBound);
        if (logical || complement) {
            Form* f = make(logical ? FormKind::Not : FormKind::Complement);
            f->a = operand;
            f->pure = operand->pure;
            return f;
        }
        Form* f = make(FormKind::PreIncrement);
        f->a = operand;
        f->delta = delta;
        f->hasSlot = named.is(TokenKind::Word);
        f->slot.word = named;
        return f;
    }

    // primary = "(" expression ")" | literal
    //         | variable [ "++" | "--" ] | function-call | builtin-call ;
    const Form* primary(const Token& t, std::size_t& cursor) {
        switch (t.kind()) {
            case TokenKind::Parenthesis:
                if (t.is(TokenKind::Parenthesis, '(')) {
                    const int outer = std::exchange(parenParts_, nesting_ + 1);
                    const Form* v = evaluate(cursor, ScriptInterpreter::kNoBound);
                    parenParts_ = outer;
                    if (faulted_) return v;
                    Token close = next(cursor);
                    if (close.is(TokenKind::Parenthesis, ')')) return v;
                    return fault(ErrorCode::MissingCloseParen, close.text(), v);
                }
                break;
            case TokenKind::IntegerLiteral:
            case TokenKind::DecimalLiteral:
            case TokenKind::StringLiteral:
            case TokenKind::CharLiteral:
                return literal(t);
            case TokenKind::Word:
                return variableOperand(t, cursor);
            case TokenKind::FunctionName:
                return call(t, cursor);
            case TokenKind::BuiltinName:
                return builtin(t, cursor);
            default:
                break;
        }
        return fault(ErrorCode::Syntax, t.text());
    }

    // variable-operand = variable [ "++" | "--" ] ;
    // variable         = name | name subscripts [ member ] ;
    const Form* variableOperand(const Token& word, std::size_t& cursor) {
        Form* f = nullptr;
        if (peek(cursor).is(TokenKind::Bracket, '[')) {
            cursor = word.start();
            f = make(FormKind::Element);
            f->slot.word = word;
            refer(*f, arrayRef(cursor));
            f->pure = f->pureSubscripts;
        } else {
            const Token after = peek(cursor);
            if (!after.is(TokenKind::PrefixOperator, "++") &&
                !after.is(TokenKind::PrefixOperator, "--")) {
                return sharedVariable(word);
            }
            f = make(FormKind::Variable);
            f->slot.word = word;
            f->pure = true;
        }
        if (faulted_) return f;
        Token after = peek(cursor);
        if (after.is(TokenKind::PrefixOperator, "++") ||
            after.is(TokenKind::PrefixOperator, "--")) {
            next(cursor);
            f->kind = f->kind == FormKind::Element ? FormKind::PostIncrementElement
                                                   : FormKind::PostIncrement;
            f->delta = after.text() == "++" ? 1 : -1;
            f->pure = false;
        }
        return f;
    }

    // literal = integer-literal | decimal-literal | string-literal | char-literal ;
    const Form* literal(const Token& t) {
        std::string key(1, static_cast<char>(t.kind()));
        key += t.text();
        if (auto it = constants_.find(key); it != constants_.end()) return it->second;
        ScriptValue value;
        try {
            value = run_.literalValue(t);
        } catch (const CInterpreterException& e) {
            return fault(static_cast<ErrorCode>(e.code()), e.detail());
        }
        Form* f = make(FormKind::Constant);
        f->constant = std::move(value);
        f->pure = true;
        constants_.emplace(std::move(key), f);
        return f;
    }

    // A plain variable's form, one for every place the compiled text names it: forms only
    // remember where the variable was found, and the name finds the same one everywhere.
    const Form* sharedVariable(const Token& word) {
        auto [it, added] = variables_.try_emplace(word.nameId(), nullptr);
        if (added) {
            Form* f = make(FormKind::Variable);
            f->slot.word = word;
            f->pure = true;
            it->second = f;
        }
        return it->second;
    }

    // array-ref  = name subscripts [ member ] ;
    // subscripts = "[" [ expression ] "]" { "[" [ expression ] "]" } ;
    // The subscripts of base[...]..., at most as many as parseArrayRef takes; a subscript
    // not closed by "]" ends in its fault.
    Reference arrayRef(std::size_t& cursor) {
        next(cursor);  // the base name: callers read arrayRef where a word and "[" stand
        Reference ref;
        std::vector<const Form*>& subscripts = ref.subscripts;
        while (subscripts.size() < static_cast<std::size_t>(ArrayRef::kMaxSubscripts) &&
               peek(cursor).is(TokenKind::Bracket, '[')) {
            next(cursor);
            if (peek(cursor).is(TokenKind::Bracket, ']')) {
                next(cursor);
                subscripts.push_back(nullptr);
                ref.general = true;
                continue;
            }
            const Form* subscript = subscriptAt(cursor);
            if (faulted_) {
                subscripts.push_back(subscript);
                return ref;
            }
            Token close = next(cursor);
            if (!close.is(TokenKind::Bracket, ']')) {
                subscripts.push_back(
                    fault(ErrorCode::MissingCloseBracket, close.text(), subscript, true));
                return ref;
            }
            subscripts.push_back(subscript);
        }
        if (peek(cursor).is(TokenKind::Member)) {
            ref.member = next(cursor).text();
            ref.general = true;
        }
        return ref;
    }

    // subscript = expression ;
    // A subscript, read as a reference and then again as a value: compiled once.
    const Form* subscriptAt(std::size_t& cursor) {
        if (faulted_) return evaluate(cursor, ScriptInterpreter::kNoBound);  // never run
        auto it = subscripts_.find(cursor);
        if (it != subscripts_.end()) {
            cursor = it->second.end;
            faulted_ = it->second.faults;
            return it->second.form;
        }
        const std::size_t start = cursor;
        const Form* v = evaluate(cursor, ScriptInterpreter::kNoBound);
        subscripts_.emplace(start, CallRead{v, cursor, faulted_});
        return v;
    }

    // array-ref = name subscripts [ member ] ;
    // The element reference at the cursor (parseArrayRef), read apart from the value the
    // same text reads; a fault in it is left for the value's reading to place.
    const Form* reference(const Token& base, std::size_t& cursor) {
        const bool before = faulted_;
        faulted_ = false;
        const Form* ref = elementOf(base, arrayRef(cursor));
        referenceFaults_ = faulted_;
        faulted_ = before;
        return ref;
    }

    // function-call = function-name "(" arguments ;
    // A call of a program function (callInExpression and readArguments). A name the lexer
    // took for a function's is one the pre-scan recorded, so functionOf finds it.
    // A call read twice (as a value and as a whole array's source) is compiled once.
    const Form* call(const Token& name, std::size_t& cursor) {
        if (faulted_) {
            const Form* f = newCall(name, cursor);  // never run: not kept
            faulted_ = true;
            return f;
        }
        if (auto it = calls_.find(name.start()); it != calls_.end()) {
            cursor = it->second.end;
            faulted_ = it->second.faults;
            return it->second.form;
        }
        const Form* f = newCall(name, cursor);
        calls_.emplace(name.start(), CallRead{f, cursor, faulted_});
        return f;
    }

    // function-call = function-name "(" arguments ;
    const Form* newCall(const Token& name, std::size_t& cursor) {
        auto it = run_.functions_.find(name.nameId());
        if (it == run_.functions_.end()) return fault(ErrorCode::FunctionNotFound, name.text());
        Form* f = make(FormKind::Call);
        f->token = name;
        f->text = name.text();
        f->function = &it->second;
        Token open = next(cursor);
        if (!open.is(TokenKind::Parenthesis, '(')) {
            return fault(ErrorCode::MissingOpenParen, open.text());
        }
        std::vector<std::size_t> ends;  // where each other way of reading ends (or kNowhere)
        const bool faults = arguments(*f, cursor, ends);
        ends.push_back(faults ? kNowhere : cursor);
        settle(ends, cursor);
        f->end = cursor;  // where its own list ends, when it does not fault
        return f;
    }

    // Ways of reading on from one place, ending where `ends` say (kNowhere: in a fault): the
    // text goes on where those that end do (the last of them); faulted_ when every way
    // faults. Ends in two places part: a call statement goes on from where the run ends;
    // deeper inside a statement they are declined.
    void settle(const std::vector<std::size_t>& ends, std::size_t& cursor) {
        std::size_t at = kNowhere;
        for (std::size_t end : ends) {
            if (end == kNowhere) continue;
            if (at != kNowhere && at != end) {
                if (nesting_ != callParts_) decline();
                parted_ = true;
            }
            at = end;
        }
        faulted_ = at == kNowhere;
        if (at != kNowhere) cursor = at;
    }

    // arguments = { expression | array-ref | "," } ")" ;
    // The arguments after a call's "(" (readArguments); whether their reading always ends in
    // a fault. An element argument naming a whole array passes its layout and the list goes
    // on after its reference: where that reading parts from the value's, the rest of the
    // list read from there is kept with the argument, and where it ends added to ends.
    bool arguments(Form& f, std::size_t& cursor, std::vector<std::size_t>& ends) {
        for (;;) {
            Token t = next(cursor);
            if (t.is(TokenKind::Parenthesis, ')')) return false;
            if (t.is(TokenKind::Comma)) continue;
            if (t.is(TokenKind::End)) {
                addArgument(f, t, fault(ErrorCode::MissingCloseParen, ""), nullptr);
                return true;
            }
            cursor = t.start();
            bool element = t.is(TokenKind::Word) && peek(t.end()).is(TokenKind::Bracket, '[');
            std::size_t refEnd = cursor;
            const Form* ref = element ? reference(t, refEnd) : nullptr;
            const Form* argument = evaluate(cursor, ScriptInterpreter::kNoBound);
            // A fault in the reference is met by both readings.
            if (ref != nullptr && referenceFaults_) ref = nullptr;
            const bool faults = faulted_;
            if (ref != nullptr && (faults || cursor != refEnd)) {
                f.alternatives.resize(f.arguments.size() + 1, nullptr);
                f.alternatives.back() = restOfArguments(f, refEnd, ends);
            } else if (ref != nullptr && ref->pure && argument->kind == FormKind::Element) {
                ref = argument;
            }
            addArgument(f, t, argument, ref);
            if (faults) return true;
        }
    }

    void addArgument(Form& f, const Token& first, const Form* argument, const Form* ref) {
        f.arguments.push_back(argument);
        f.elementArgument.push_back(ref != nullptr ? 1 : 0);
        f.references.push_back(ref);
        f.argumentFirst.push_back(first);
    }

    // arguments = { expression | array-ref | "," } ")" ;   (from a place inside the list)
    // The call's arguments read on from `from`, after an element argument that named a whole
    // array; where that reading ends is added to ends.
    // Each rest is compiled once, however many ways of reading reach it.
    const Form* restOfArguments(const Form& call, std::size_t from,
                                std::vector<std::size_t>& ends) {
        if (auto it = rests_.find(from); it != rests_.end()) {
            ends.insert(ends.end(), it->second.second.begin(), it->second.second.end());
            return it->second.first;
        }
        std::vector<std::size_t> own;
        const Form* rest = argumentsFrom(call, from, own);
        ends.insert(ends.end(), own.begin(), own.end());
        rests_.emplace(from, std::make_pair(rest, std::move(own)));
        return rest;
    }

    const Form* argumentsFrom(const Form& call, std::size_t from,
                              std::vector<std::size_t>& ends) {
        Form* rest = make(FormKind::Call);
        rest->token = call.token;
        rest->text = call.text;
        rest->function = call.function;
        const bool before = faulted_;
        faulted_ = false;
        std::size_t at = from;
        const bool faults = arguments(*rest, at, ends);
        rest->end = at;
        ends.push_back(faults ? kNowhere : at);
        faulted_ = before;
        return rest;
    }

    // builtin-call = builtin-name "(" { any-token | "(" nested ")" } ")" ;
    // The built-in reads its own list (builtins/argument_protocol.h), through the form's
    // site, which learns what each position of the list holds on the call's first run. A
    // list read to its end ends at the ")" matching its "(": every construct read inside
    // it reads its parentheses in pairs. A call without "(", or whose "(" is never matched,
    // ends in the error its reading raises; what follows the name is compiled as though
    // the call ended there, and is never run after it.
    const Form* builtin(const Token& name, std::size_t& cursor) {
        Form* f = make(FormKind::Builtin);
        f->token = name;
        f->text = name.text();
        f->site = cache_.newSite();
        std::size_t at = cursor;
        if (next(at).is(TokenKind::Parenthesis, '(') && skipParenthesised(at)) cursor = at;
        f->end = cursor;
        return f;
    }

    // nested = { any-token | "(" nested ")" } ;   then the ")" closing it
    // From just past a "(" to just past its ")"; false when the text ends first.
    bool skipParenthesised(std::size_t& cursor) {
        int depth = 1;
        while (depth > 0) {
            Token t = next(cursor);
            if (t.is(TokenKind::End)) return false;
            if (t.is(TokenKind::Parenthesis, '(')) ++depth;
            if (t.is(TokenKind::Parenthesis, ')')) --depth;
        }
        return true;
    }

    // ---- statements (statements.cpp) ----

    // block = "{" { statement | "{" | "}" } "}" ;
    // Inner braces only group statements; a block running to the end of the text ends there.
    // Its own faults (no "{") are reported at faultAt, the statement holding it. With
    // faulted_ set on return, no run of the block gets past its last step.
    Block* executeBlock(std::size_t& cursor, std::size_t faultAt) {
        Block* block = cache_.newBlock();
        Token open = next(cursor);
        if (stackLow(open)) {
            faultStep(*block, ErrorCode::OutOfMemory, open.text(), faultAt);
            return block;
        }
        if (!open.is(TokenKind::Brace, '{')) {
            faultStep(*block, ErrorCode::MissingOpenBrace, open.text(), faultAt);
            return block;
        }
        statements(*block, cursor, 1);
        return block;
    }

    // statements = { statement | "{" | "}" } ;   up to the "}" that brings depth to 0
    // The statements of a block from the cursor at a brace depth, up to the "}" closing it.
    void statements(Block& block, std::size_t& cursor, int depth) {
        for (;;) {
            Token t = next(cursor);
            if (t.is(TokenKind::End)) break;
            if (t.is(TokenKind::Brace)) {
                depth += t.text() == "{" ? 1 : -1;
                if (depth == 0) break;
                continue;
            }
            statement(block, t, cursor, depth);
            if (faulted_) break;  // the rest of the block is never reached
        }
        block.end = cursor;
    }

    // A body run on some paths only: what it compiles to, and whether every run of it ends
    // in a fault (faults); faulted_ is left as it was.
    Block* body(std::size_t& cursor, std::size_t faultAt, bool& faults) {
        const bool before = faulted_;
        faulted_ = false;
        Block* block = executeBlock(cursor, faultAt);
        faults = faulted_;
        faulted_ = before;
        return block;
    }

    // A step raising the error, reported at `at`.
    void faultStep(Block& block, ErrorCode code, std::string_view detail, std::size_t at) {
        Step step;
        step.kind = StepKind::Expression;
        step.form = fault(code, detail);
        step.start = at;
        block.steps.push_back(step);
    }

    Block* faultBlock(ErrorCode code, std::string_view detail, std::size_t at) {
        Block* block = cache_.newBlock();
        const bool before = faulted_;
        faultStep(*block, code, detail, at);
        faulted_ = before;
        return block;
    }

    // passed-over-block = "{" { any-token } "}" ;   (braces counted, nothing read)
    // Where skipBody leaves the block at `from`; npos, with the error it raises in code and
    // detail, when it finds no "{" there or no end of the block.
    std::size_t skippedEnd(std::size_t from, ErrorCode& code, std::string_view& detail) {
        code = ErrorCode::MissingOpenBrace;
        Token open = peek(from);
        detail = open.text();
        if (!open.is(TokenKind::Brace, '{')) return std::string_view::npos;
        detail = "";
        int depth = 0;
        do {
            Token t = next(from);
            if (t.is(TokenKind::End)) return std::string_view::npos;
            if (t.is(TokenKind::Brace)) depth += t.text() == "{" ? 1 : -1;
        } while (depth > 0);
        return from;
    }

    // statement = local-decl
    //           | "if" expression block [ "else" block ]
    //           | "while" "(" while-test ")" block
    //           | "for" "(" expression ";" expression ";" expression ")" block
    //           | "return" [ array-ref | expression ] ";"
    //           | "break" | "continue"
    //           | expression | function-call | builtin-call
    //           | any-other-token ;   (passed over)
    // The steps of one statement all begin where it does: an error in one is reported there.
    void statement(Block& block, const Token& first, std::size_t& cursor, int depth) {
        const std::size_t before = block.steps.size();
        statementSteps(block, first, cursor, depth);
        for (std::size_t i = before; i < block.steps.size(); ++i)
            block.steps[i].start = first.start();
    }

    void statementSteps(Block& block, const Token& first, std::size_t& cursor, int depth) {
        Step step;
        switch (first.kind()) {
            case TokenKind::Word:
            case TokenKind::PrefixOperator:
                cursor = first.start();
                assignmentParts_ = nesting_ + 1;
                step.form = evaluate(cursor, ScriptInterpreter::kNoBound);
                step.kind = parting(step, depth) ? StepKind::ExpressionParting
                                                 : StepKind::Expression;
                block.steps.push_back(step);
                return;
            case TokenKind::FunctionName: {
                callParts_ = nesting_;
                step.form = call(first, cursor);
                step.kind = step.form->kind == FormKind::Call ? StepKind::Call
                                                               : StepKind::Expression;
                if (parting(step, depth)) step.kind = StepKind::CallParting;
                block.steps.push_back(step);
                return;
            }
            case TokenKind::BuiltinName:
                step.kind = StepKind::Builtin;
                step.form = builtin(first, cursor);
                step.depth = depth;
                block.steps.push_back(step);
                return;
            case TokenKind::Keyword:
                break;
            default:
                return;  // passed over
        }
        switch (first.keyword()) {
            case Keyword::If:
                ifStatement(block, cursor, first.start(), depth);
                return;
            case Keyword::For:
            case Keyword::While:
                loop(block, first.keyword() == Keyword::For, cursor, first.start());
                return;
            case Keyword::Return:
                returnStatement(block, cursor);
                return;
            case Keyword::Break:
                step.kind = StepKind::Break;
                block.steps.push_back(step);
                return;
            case Keyword::Continue:
                step.kind = StepKind::Continue;
                block.steps.push_back(step);
                return;
            case Keyword::Void:
            case Keyword::Else:
                faultStep(block, ErrorCode::Syntax, first.text(), first.start());
                return;
            default:
                declareLocals(block, first, cursor);
                return;
        }
    }

    // Whether the statement just read parts (its reading ends where the run says); the
    // step then keeps its depth for the rest of its block.
    bool parting(Step& step, int depth) {
        assignmentParts_ = callParts_ = -1;
        if (!std::exchange(parted_, false)) return false;
        step.depth = depth;
        return true;
    }

    // ---- declarations (declarations.cpp) ----

    // local-decl = type name [ subscripts [ member ] ] [ "=" expression ]
    //              { "," name [ subscripts [ member ] ] [ "=" expression ] } ";" ;
    // Where the reading refuses the text, the declaration raises its refusal after what came
    // before has run; the statements after it are compiled from the refused token on, never
    // to run.
    void declareLocals(Block& block, const Token& first, std::size_t& cursor) {
        Declaration* d = cache_.newDeclaration();
        // Every keyword that reaches a declaration is a type but "void" (statementSteps).
        d->type = declaredType(first.keyword()).value_or(ValueType::Int);
        Step step;
        step.kind = StepKind::Declare;
        step.declaration = d;
        block.steps.push_back(step);
        for (;;) {
            Token name = next(cursor);
            if (!name.is(TokenKind::Word)) {
                refuse(d->refusal, ErrorCode::BadLocalDeclaration, name, cursor);
                faulted_ = true;  // no run gets past the refusal
                return;
            }
            Declarator& one = d->declarators.emplace_back();
            one.name = name;
            if (peek(cursor).is(TokenKind::Bracket, '[')) {
                cursor = name.start();
                one.array = arraySizes(cursor, d->refusal);
                if (!one.array->closed) {
                    faulted_ = true;
                    return;
                }
            }
            Token t = next(cursor);
            if (t.is(TokenKind::Assignment)) {
                one.initial = expressionAt(cursor, ScriptInterpreter::kNoBound);
                t = next(cursor);
            }
            if (t.is(TokenKind::Semicolon)) return;
            if (!t.is(TokenKind::Comma)) {
                refuse(d->refusal, ErrorCode::MissingSemicolon, t, cursor);
                faulted_ = true;
                return;
            }
        }
    }

    // The reading raises code with the token's text there; the compiler goes on at the token.
    static void refuse(Refusal& refusal, ErrorCode code, const Token& at, std::size_t& cursor) {
        refusal.code = code;
        refusal.detail = at.text();
        cursor = at.start();
    }

    // subscripts [ member ] ;   with subscripts = "[" [ expression ] "]" { ... } ;
    // parseArrayRef as a declared array or an array parameter is read: at most
    // ArrayRef::kMaxSubscripts sizes, an empty "[]" for none; a size without its "]" ends the
    // reading with the refusal.
    const ArraySizes* arraySizes(std::size_t& cursor, Refusal& refusal) {
        ArraySizes* a = cache_.newArraySizes();
        a->word = next(cursor);
        while (a->sizes.size() < static_cast<std::size_t>(ArrayRef::kMaxSubscripts) &&
               peek(cursor).is(TokenKind::Bracket, '[')) {
            next(cursor);
            if (peek(cursor).is(TokenKind::Bracket, ']')) {
                next(cursor);
                a->sizes.push_back(nullptr);
                continue;
            }
            a->sizes.push_back(expressionAt(cursor, ScriptInterpreter::kNoBound));
            Token close = next(cursor);
            if (!close.is(TokenKind::Bracket, ']')) {
                a->closed = false;
                refuse(refusal, ErrorCode::MissingCloseBracket, close, cursor);
                return a;
            }
        }
        if (peek(cursor).is(TokenKind::Member)) next(cursor);
        return a;
    }

    // "(" params ")" ;   with params = { type name [ subscripts [ member ] ] | other-token } ;
    // Tokens other than a type keyword are passed over, as bindParameters passes them.
    void bindParameters(const FunctionEntry& function) {
        std::size_t cursor = function.parameterPosition;
        std::vector<Parameter> list;
        Refusal refusal;
        Token open = next(cursor);
        if (!open.is(TokenKind::Parenthesis, '(')) {
            refusal = Refusal{ErrorCode::MissingOpenParen, open.text()};
        }
        while (refusal.code == ErrorCode::None) {
            Token t = next(cursor);
            if (t.is(TokenKind::Parenthesis, ')')) break;
            if (t.is(TokenKind::End)) {
                refusal = Refusal{ErrorCode::MissingCloseParen, ""};
                break;
            }
            if (!t.is(TokenKind::Keyword)) continue;
            const std::optional<ValueType> type = declaredType(t.keyword());
            if (!type || *type == ValueType::Void) {
                refusal = Refusal{ErrorCode::BadArgument, t.text()};
                break;
            }
            Token name = next(cursor);
            if (!name.is(TokenKind::Word)) {
                refusal = Refusal{ErrorCode::BadArgument, name.text()};
                break;
            }
            Parameter& p = list.emplace_back(Parameter{*type, name.nameId()});
            if (peek(cursor).is(TokenKind::Bracket, '[')) {
                cursor = name.start();
                p.array = arraySizes(cursor, refusal);
            }
        }
        function.parameters = std::move(list);
        function.refusal = refusal;
        function.bodyPosition = cursor;
    }

    static constexpr std::size_t kNowhere = std::string_view::npos;

    // if-statement = "if" expression block [ "else" block ] ;
    // The branch taken is run and the other passed over by counting braces; the two ways
    // may end in different places, or in faults.
    void ifStatement(Block& block, std::size_t& cursor, std::size_t start, int depth) {
        Step step;
        step.kind = StepKind::If;
        step.depth = depth;
        step.form = evaluate(cursor, ScriptInterpreter::kNoBound);
        if (faulted_) {
            block.steps.push_back(step);  // the condition ends every run
            return;
        }
        const std::size_t thenAt = cursor;
        bool thenFaults = false;
        Block* thenBlock = body(cursor, start, thenFaults);
        step.body = thenBlock;
        const std::size_t whenTrue = thenFaults ? kNowhere : afterTaken(*thenBlock, cursor, start);
        const std::size_t whenFalse = afterPassedOver(step, thenAt, start);
        block.steps.push_back(step);
        if (whenTrue == kNowhere && whenFalse == kNowhere) {
            faulted_ = true;
            return;
        }
        cursor = whenTrue != kNowhere ? whenTrue : whenFalse;
        if (whenTrue != kNowhere && whenFalse != kNowhere && whenTrue != whenFalse) {
            // A then branch whose run passes over braces (a loop header holding one) ends
            // elsewhere than when passed over: the false way goes on from its own place.
            block.steps.back().kind = StepKind::IfParting;
            block.steps.back().end = whenFalse;
        }
    }

    static bool isElse(const Token& t) {
        return t.is(TokenKind::Keyword) && t.keyword() == Keyword::Else;
    }

    // after-then = [ "else" passed-over-block ] ;
    // The then branch ran to its end at `at`, and an else's block is passed over: where the
    // statement ends, or kNowhere when passing over faults (a step added to the branch).
    std::size_t afterTaken(Block& thenBlock, std::size_t at, std::size_t start) {
        std::size_t after = at;
        if (!isElse(next(after))) return at;
        ErrorCode code = ErrorCode::None;
        std::string_view detail;
        const std::size_t end = skippedEnd(after, code, detail);
        if (end == kNowhere) {
            const bool before = faulted_;
            faultStep(thenBlock, code, detail, start);
            faulted_ = before;
        }
        return end;
    }

    // passed-over-then = passed-over-block [ "else" block ] ;
    // The condition was false: the then block is passed over and an else's block run.
    std::size_t afterPassedOver(Step& step, std::size_t thenAt, std::size_t start) {
        ErrorCode code = ErrorCode::None;
        std::string_view detail;
        const std::size_t at = skippedEnd(thenAt, code, detail);
        if (at == kNowhere) {
            step.orElse = faultBlock(code, detail, start);
            return kNowhere;
        }
        std::size_t after = at;
        if (!isElse(next(after))) return at;
        bool faults = false;
        step.orElse = body(after, start, faults);
        return faults ? kNowhere : after;
    }

    // Just past the first c from `from`, or kNowhere.
    std::size_t scanTo(std::size_t from, char c) {
        if (from == kNowhere) return kNowhere;
        const std::size_t at = run_.programText().find(c, from);
        return at == std::string_view::npos ? kNowhere : at + 1;
    }

    // while-statement = "while" "(" while-test ")" block ;
    // for-statement   = "for" "(" expression ";" expression ";" expression ")" block ;
    // The parts are found by the first ";" and ")" characters; after the loop its body is
    // passed over from its "{".
    void loop(Block& block, bool isFor, std::size_t& cursor, std::size_t start) {
        Step step;
        step.kind = isFor ? StepKind::For : StepKind::While;
        Token open = next(cursor);
        if (!open.is(TokenKind::Parenthesis, '(')) {
            faultStep(block, ErrorCode::MissingOpenParen, open.text(), start);
            return;
        }
        const std::size_t test = isFor ? scanTo(cursor, ';') : cursor;
        const std::size_t stepAt = isFor ? scanTo(test, ';') : kNowhere;
        const std::size_t bodyAt = scanTo(isFor ? stepAt : test, ')');
        if (test == kNowhere || (isFor && stepAt == kNowhere)) {
            faultStep(block, ErrorCode::MissingSemicolon, "", start);
            return;
        }
        if (bodyAt == kNowhere) {
            faultStep(block, ErrorCode::MissingCloseParen, "", start);
            return;
        }
        if (isFor && !loopParts(step, cursor, stepAt)) {
            block.steps.push_back(step);
            return;
        }
        std::size_t at = test;
        step.form = evaluate(at, ScriptInterpreter::kNoBound);
        cursor = bodyAt;
        bool bodyFaults = false;
        if (!faulted_) step.body = body(cursor, start, bodyFaults);
        block.steps.push_back(step);
        if (faulted_) return;  // the test ends every run
        ErrorCode code = ErrorCode::None;
        std::string_view detail;
        const std::size_t end = skippedEnd(bodyAt, code, detail);
        if (end == kNowhere) {
            faultStep(block, code, detail, start);
            return;
        }
        cursor = end;
    }

    // for-parts = expression ";" test ";" expression ;   (the first and the third)
    // A for loop's first and third parts; false, the step an expression, when the first
    // ends every run.
    bool loopParts(Step& step, std::size_t init, std::size_t stepAt) {
        step.init = evaluate(init, ScriptInterpreter::kNoBound);
        if (faulted_) {
            step.kind = StepKind::Expression;
            step.form = step.init;
            return false;
        }
        step.step = evaluate(stepAt, ScriptInterpreter::kNoBound);
        faulted_ = false;  // the step runs only after a body that ends
        return true;
    }

    // return-statement = "return" ";" | "return" ( array-ref | expression ) ;
    void returnStatement(Block& block, std::size_t& cursor) {
        Step step;
        Token t = next(cursor);
        if (t.is(TokenKind::Semicolon)) {
            step.kind = StepKind::ReturnVoid;
            block.steps.push_back(step);
            return;
        }
        cursor = t.start();
        step.kind = StepKind::ReturnValue;
        if (t.is(TokenKind::Word) && peek(t.end()).is(TokenKind::Bracket, '[')) {
            // An element may name a whole array, returned as its layout; otherwise the
            // value is read from the start, its subscripts again.
            std::size_t refEnd = cursor;
            step.kind = StepKind::ReturnElement;
            step.init = reference(t, refEnd);
        }
        step.form = evaluate(cursor, ScriptInterpreter::kNoBound);
        block.steps.push_back(step);
    }

    ScriptInterpreter& run_;
    FormCache& cache_;
    int nesting_ = 0;
    // The constants and plain variables compiled so far, shared by every place naming them
    // (a long line of "1+1+..." takes one form for all its operands).
    std::unordered_map<std::string, const Form*> constants_;
    std::unordered_map<std::uint32_t, const Form*> variables_;
    // Expressions, calls and rests of argument lists compiled, by position.
    struct CallRead {
        const Form* form;
        std::size_t end;
        bool faults;
    };
    std::unordered_map<std::size_t, CallRead> calls_;
    std::unordered_map<std::size_t, CallRead> subscripts_;
    std::unordered_map<std::size_t, std::pair<const Form*, std::vector<std::size_t>>> rests_;
    // Whether a fault was placed that every run of the statement being read meets: what
    // follows it is never read.
    bool faulted_ = false;
    bool referenceFaults_ = false;  // whether the last reference read ended in a fault
    // The nesting at which the statement being read may part (an element assignment's two
    // readings, a call's argument lists ending in two places), -1 where none may; parted_
    // once one did.
    int assignmentParts_ = -1;
    int callParts_ = -1;
    int parenParts_ = -1;  // the nesting of the expression read directly inside "("
    bool parted_ = false;
};

const ExpressionForm* ScriptInterpreter::expressionFormAt(std::size_t position, int bound) {
    bool known = false;
    const ExpressionForm* form = forms_.expression(position, bound, known);
    if (known) return form;
    form = FormCompiler(*this).expression(position, bound);
    forms_.putExpression(position, bound, form);
    return form;
}

const Block* ScriptInterpreter::restFormAt(std::size_t position, int depth, std::size_t ifStart) {
    bool known = false;
    const Block* block = forms_.rest(position, depth, ifStart, known);
    if (known) return block;
    block = FormCompiler(*this).rest(position, depth, ifStart);
    forms_.putRest(position, depth, ifStart, block);
    return block;
}

bool ScriptInterpreter::listParameters(const FunctionEntry& function) {
    return FormCompiler(*this).parameterList(function);
}

const Block* ScriptInterpreter::blockFormAt(std::size_t position) {
    bool known = false;
    const Block* block = forms_.block(position, known);
    if (known) return block;
    block = FormCompiler(*this).block(position);
    forms_.putBlock(position, block);
    return block;
}

}  // namespace numiko
