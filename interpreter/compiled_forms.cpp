// The compiler of forms. Each routine follows the reading routine of the same name in
// expression.cpp or statements.cpp step by step, moving the cursor exactly as it does, and
// records what that routine would compute instead of computing it. Where the reading
// routine's path depends on something only the run knows, the form either carries both
// paths or the compiler declines and the text is read as before.
#include "interpreter/compiled_forms.h"

#include <algorithm>

#include "interpreter/expression_grammar.h"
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

void FormCache::clear() {
    expressions_.clear();
    blocksByPosition_.clear();
    expressionList_ = {};
    blockList_ = {};
    forms_ = {};
    blocks_ = {};
    expressionForms_ = {};
    declarations_ = {};
    arraySizes_ = {};
    bytes_ = 0;
}

using namespace grammar;

namespace {

// Deeper or longer text is left to the reading evaluator, which guards its own stack.
constexpr int kMaxNesting = 64;
constexpr int kMaxForms = 4096;

struct Declined {};

bool allPure(const std::vector<const Form*>& forms) {
    for (const Form* f : forms) {
        if (!f->pure) return false;
    }
    return true;
}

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
            return executeBlock(cursor);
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
        if (++formCount_ > kMaxForms) decline();
        Form* f = cache_.newForm();
        f->kind = kind;
        return f;
    }

    struct Nesting {
        explicit Nesting(int& depth) : depth_(depth) {
            if (++depth_ > kMaxNesting) {
                --depth_;
                decline();
            }
        }
        ~Nesting() { --depth_; }
        int& depth_;
    };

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

    const Form* evaluate(std::size_t& cursor, int bound) {
        Nesting nesting(nesting_);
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

    const Form* assignment(std::size_t& cursor, int bound) {
        std::size_t save = cursor;
        Token target = next(cursor);
        if (!target.is(TokenKind::Word)) {
            cursor = save;
            return conditional(cursor, bound);
        }
        std::vector<const Form*> subscripts;
        bool element = false;
        if (peek(cursor).is(TokenKind::Bracket, '[')) {
            cursor = save;
            subscripts = arrayRef(cursor);
            element = true;
        }
        Token op = next(cursor);
        if (op.is(TokenKind::Assignment) || op.is(TokenKind::CompoundAssignment)) {
            return assignTo(target, element, std::move(subscripts), op, cursor);
        }
        // The subscripts were read once for nothing; only text that reads the same twice
        // may skip that reading.
        if (element && !allPure(subscripts)) decline();
        cursor = save;
        return conditional(cursor, bound);
    }

    const Form* assignTo(const Token& target, bool element, std::vector<const Form*> subscripts,
                         const Token& op, std::size_t& cursor) {
        if (op.is(TokenKind::Assignment)) {
            if (element) return assignToElement(target, std::move(subscripts), cursor);
            Form* f = make(FormKind::Assign);
            f->slot.word = target;
            f->token = target;
            f->text = target.text();
            std::size_t appendEnd = 0;
            f->append = appendToItself(target, cursor, appendEnd);
            std::size_t at = cursor;
            f->a = evaluate(at, ScriptInterpreter::kNoBound);
            if (f->append != nullptr && at != appendEnd) decline();
            cursor = at;
            return f;
        }
        Form* f = make(element ? FormKind::CompoundElement : FormKind::Compound);
        f->op = run_.operatorOf(op);
        f->token = op;
        f->text = op.text();
        f->slot.word = target;
        f->subscripts = std::move(subscripts);
        f->pureSubscripts = allPure(f->subscripts);
        f->a = evaluate(cursor, ScriptInterpreter::kNoBound);
        return f;
    }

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

    // "=" with an element on the left: the form also carries what the reading evaluator does
    // when the element turns out to name a whole array, provided that reading ends where the
    // value's reading ends.
    const Form* assignToElement(const Token& target, std::vector<const Form*> subscripts,
                                std::size_t& cursor) {
        Form* f = make(FormKind::AssignElement);
        f->slot.word = target;
        f->token = target;
        f->text = target.text();
        f->subscripts = std::move(subscripts);
        f->pureSubscripts = allPure(f->subscripts);
        Token t = peek(cursor);
        std::size_t at = cursor;
        f->a = evaluate(at, ScriptInterpreter::kNoBound);
        if (t.is(TokenKind::Word) && peek(t.end()).is(TokenKind::Bracket, '[')) {
            if (f->a->kind != FormKind::Element) decline();
            f->arrayAssignment = ArrayAssignment::Copy;
        } else if (t.is(TokenKind::FunctionName) || t.is(TokenKind::BuiltinName)) {
            if (f->a->kind != FormKind::Call && f->a->kind != FormKind::Builtin) decline();
            f->arrayAssignment = ArrayAssignment::CallResult;
        } else {
            f->arrayAssignment = ArrayAssignment::Fill;
        }
        cursor = at;
        return f;
    }

    const Form* conditional(std::size_t& cursor, int bound) {
        const Form* condition = binaryLevels(cursor, bound);
        if (!peek(cursor).is(TokenKind::Conditional, '?')) return condition;
        next(cursor);
        const Form* whenTrue = evaluate(cursor, ScriptInterpreter::kNoBound);
        if (!next(cursor).is(TokenKind::Conditional, ':')) decline();
        const Form* whenFalse = evaluate(cursor, ScriptInterpreter::kNoBound);
        Form* f = make(FormKind::Conditional);
        f->a = condition;
        f->b = whenTrue;
        f->c = whenFalse;
        f->pure = condition->pure && whenTrue->pure && whenFalse->pure;
        return f;
    }

    const Form* binaryLevels(std::size_t& cursor, int bound) {
        const Form* left = additive(cursor, bound);
        int pending = kShiftLevel + 1;
        for (;;) {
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

    const Form* additive(std::size_t& cursor, int bound) {
        const Form* left = multiplicative(cursor, bound);
        if (!stopsAt(bound, kAdditiveBound)) left = additiveRest(left, cursor);
        return left;
    }

    const Form* additiveRest(const Form* left, std::size_t& cursor) {
        for (;;) {
            Token op = peek(cursor);
            if (!op.is(TokenKind::Additive)) return left;
            next(cursor);
            const Form* right = evaluate(cursor, kAdditiveBound);
            left = binary(op, left, right, ResultRule::Additive);
        }
    }

    const Form* multiplicative(std::size_t& cursor, int bound) {
        const Form* left = prefix(cursor, bound);
        if (!stopsAt(bound, kMultiplicativeBound)) left = multiplicativeRest(left, cursor);
        return left;
    }

    const Form* multiplicativeRest(const Form* left, std::size_t& cursor) {
        for (;;) {
            Token op = peek(cursor);
            if (!op.is(TokenKind::Multiplicative)) return left;
            next(cursor);
            const Form* right = evaluate(cursor, kMultiplicativeBound);
            left = binary(op, left, right, ResultRule::Float);
        }
    }

    const Form* prefix(std::size_t& cursor, int bound) {
        (void)bound;
        Token op = next(cursor);
        if (op.is(TokenKind::Additive)) {
            const Form* operand = primary(next(cursor), cursor);
            if (!op.is(TokenKind::Additive, '-')) return operand;
            Form* f = make(FormKind::Negate);
            f->a = operand;
            f->pure = operand->pure;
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
                f->subscripts = arrayRef(cursor);
                f->pureSubscripts = allPure(f->subscripts);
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

    const Form* primary(const Token& t, std::size_t& cursor) {
        switch (t.kind()) {
            case TokenKind::Parenthesis:
                if (t.is(TokenKind::Parenthesis, '(')) {
                    const Form* v = evaluate(cursor, ScriptInterpreter::kNoBound);
                    if (!next(cursor).is(TokenKind::Parenthesis, ')')) decline();
                    return v;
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
        decline();
    }

    const Form* variableOperand(const Token& word, std::size_t& cursor) {
        Form* f = nullptr;
        if (peek(cursor).is(TokenKind::Bracket, '[')) {
            cursor = word.start();
            f = make(FormKind::Element);
            f->slot.word = word;
            f->subscripts = arrayRef(cursor);
            f->pureSubscripts = allPure(f->subscripts);
            f->pure = f->pureSubscripts;
        } else {
            f = make(FormKind::Variable);
            f->slot.word = word;
            f->pure = true;
        }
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

    const Form* literal(const Token& t) {
        Form* f = make(FormKind::Constant);
        try {
            f->constant = run_.literalValue(t);
        } catch (...) {
            decline();  // the reading evaluator raises the error when it gets there
        }
        f->pure = true;
        return f;
    }

    // The subscripts of base[...]...; declines what parseArrayRef reads in other ways (an
    // empty "[]", a member, more subscripts than it takes).
    std::vector<const Form*> arrayRef(std::size_t& cursor) {
        Token word = next(cursor);
        if (!word.is(TokenKind::Word) || !peek(cursor).is(TokenKind::Bracket, '[')) decline();
        std::vector<const Form*> subscripts;
        while (peek(cursor).is(TokenKind::Bracket, '[')) {
            if (subscripts.size() >= static_cast<std::size_t>(ArrayRef::kMaxSubscripts)) decline();
            next(cursor);
            if (peek(cursor).is(TokenKind::Bracket, ']')) decline();
            subscripts.push_back(evaluate(cursor, ScriptInterpreter::kNoBound));
            if (!next(cursor).is(TokenKind::Bracket, ']')) decline();
        }
        if (peek(cursor).is(TokenKind::Member)) decline();
        return subscripts;
    }

    // A call of a program function (callInExpression and readArguments).
    const Form* call(const Token& name, std::size_t& cursor) {
        auto it = run_.functions_.find(name.nameId());
        if (it == run_.functions_.end()) decline();
        Form* f = make(FormKind::Call);
        f->token = name;
        f->text = name.text();
        f->function = &it->second;
        if (!next(cursor).is(TokenKind::Parenthesis, '(')) decline();
        for (;;) {
            Token t = next(cursor);
            if (t.is(TokenKind::Parenthesis, ')')) break;
            if (t.is(TokenKind::Comma)) continue;
            if (t.is(TokenKind::End)) decline();
            cursor = t.start();
            bool element = t.is(TokenKind::Word) && peek(t.end()).is(TokenKind::Bracket, '[');
            std::size_t refEnd = cursor;
            if (element) arrayRef(refEnd);
            const Form* argument = evaluate(cursor, ScriptInterpreter::kNoBound);
            if (element) {
                // An element argument may name a whole array, passed as its layout; the value
                // reading must then end where the reference does and read the same.
                if (cursor != refEnd || argument->kind != FormKind::Element || !argument->pure) {
                    decline();
                }
            }
            f->arguments.push_back(argument);
            f->elementArgument.push_back(element ? 1 : 0);
            f->argumentFirst.push_back(t);
        }
        return f;
    }

    // A built-in reads its own arguments; the form knows where its ")" is.
    const Form* builtin(const Token& name, std::size_t& cursor) {
        Form* f = make(FormKind::Builtin);
        f->token = name;
        f->text = name.text();
        if (!next(cursor).is(TokenKind::Parenthesis, '(')) decline();
        skipParenthesised(cursor);
        f->end = cursor;
        return f;
    }

    // From just past a "(" to just past its ")".
    void skipParenthesised(std::size_t& cursor) {
        int depth = 1;
        while (depth > 0) {
            Token t = next(cursor);
            if (t.is(TokenKind::End)) decline();
            if (t.is(TokenKind::Parenthesis, '(')) ++depth;
            if (t.is(TokenKind::Parenthesis, ')')) --depth;
        }
    }

    // ---- statements (statements.cpp) ----

    const Block* executeBlock(std::size_t& cursor) {
        Nesting nesting(nesting_);
        const std::size_t start = cursor;
        if (!next(cursor).is(TokenKind::Brace, '{')) decline();
        Block* block = cache_.newBlock();
        int depth = 1;
        for (;;) {
            Token t = next(cursor);
            if (t.is(TokenKind::End)) decline();  // an unclosed block is read from the text
            if (t.is(TokenKind::Brace)) {
                depth += t.text() == "{" ? 1 : -1;
                if (depth == 0) break;
                continue;
            }
            statement(*block, t, cursor, depth);
        }
        block->end = cursor;
        // A block passed over is passed over by counting every brace from its "{"; one whose
        // run passes over braces (a loop header holding one) ends elsewhere then.
        if (skippedEnd(start) != cursor) decline();
        return block;
    }

    // Where skipBlock leaves the block starting at `from`.
    std::size_t skippedEnd(std::size_t from) {
        int depth = 0;
        do {
            Token t = next(from);
            if (t.is(TokenKind::End)) decline();
            if (t.is(TokenKind::Brace)) depth += t.text() == "{" ? 1 : -1;
        } while (depth > 0);
        return from;
    }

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
                step.kind = StepKind::Expression;
                step.form = evaluate(cursor, ScriptInterpreter::kNoBound);
                block.steps.push_back(step);
                return;
            case TokenKind::FunctionName: {
                step.kind = StepKind::Call;
                step.form = call(first, cursor);
                block.steps.push_back(step);
                return;
            }
            case TokenKind::BuiltinName:
                step.kind = StepKind::Reread;
                step.start = first.start();
                if (!next(cursor).is(TokenKind::Parenthesis, '(')) decline();
                skipParenthesised(cursor);
                step.end = cursor;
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
                ifStatement(block, cursor);
                return;
            case Keyword::For:
            case Keyword::While:
                loop(block, first.keyword() == Keyword::For, cursor);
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
                decline();
            default:
                declareLocals(block, first, cursor);
                return;
        }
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
                return;
            }
            Declarator& one = d->declarators.emplace_back();
            one.name = name;
            if (peek(cursor).is(TokenKind::Bracket, '[')) {
                cursor = name.start();
                one.array = arraySizes(cursor, d->refusal);
                if (!one.array->closed) return;
            }
            Token t = next(cursor);
            if (t.is(TokenKind::Assignment)) {
                one.initial = expressionAt(cursor, ScriptInterpreter::kNoBound);
                t = next(cursor);
            }
            if (t.is(TokenKind::Semicolon)) return;
            if (!t.is(TokenKind::Comma)) {
                refuse(d->refusal, ErrorCode::MissingSemicolon, t, cursor);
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

    void ifStatement(Block& block, std::size_t& cursor) {
        Step step;
        step.kind = StepKind::If;
        step.form = evaluate(cursor, ScriptInterpreter::kNoBound);
        if (!peek(cursor).is(TokenKind::Brace, '{')) decline();
        step.body = executeBlock(cursor);
        Token t = next(cursor);
        if (t.is(TokenKind::Keyword) && t.keyword() == Keyword::Else) {
            if (!peek(cursor).is(TokenKind::Brace, '{')) decline();
            step.orElse = executeBlock(cursor);
        } else {
            cursor = t.start();
        }
        block.steps.push_back(step);
    }

    std::size_t scanTo(std::size_t from, char c) {
        std::size_t at = run_.programText().find(c, from);
        if (at == std::string_view::npos) decline();
        return at;
    }

    void loop(Block& block, bool isFor, std::size_t& cursor) {
        Step step;
        step.kind = isFor ? StepKind::For : StepKind::While;
        if (!next(cursor).is(TokenKind::Parenthesis, '(')) decline();
        std::size_t test = cursor;
        if (isFor) {
            std::size_t init = cursor;
            test = scanTo(init, ';') + 1;
            std::size_t stepAt = scanTo(test, ';') + 1;
            std::size_t at = init;
            step.init = evaluate(at, ScriptInterpreter::kNoBound);
            at = stepAt;
            step.step = evaluate(at, ScriptInterpreter::kNoBound);
            cursor = scanTo(stepAt, ')') + 1;
        } else {
            cursor = scanTo(test, ')') + 1;
        }
        std::size_t at = test;
        step.form = evaluate(at, ScriptInterpreter::kNoBound);
        step.body = executeBlock(cursor);
        block.steps.push_back(step);
    }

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
            // subscripts are read again with the returned value, so they must read the same.
            std::size_t refEnd = cursor;
            Form* ref = make(FormKind::Element);
            ref->slot.word = t;
            ref->subscripts = arrayRef(refEnd);
            if (!allPure(ref->subscripts)) decline();
            step.kind = StepKind::ReturnElement;
            step.init = ref;
        }
        step.form = evaluate(cursor, ScriptInterpreter::kNoBound);
        block.steps.push_back(step);
    }

    ScriptInterpreter& run_;
    FormCache& cache_;
    int nesting_ = 0;
    int formCount_ = 0;
};

const ExpressionForm* ScriptInterpreter::expressionFormAt(std::size_t position, int bound) {
    bool known = false;
    const ExpressionForm* form = forms_.expression(position, bound, known);
    if (known) return form;
    form = FormCompiler(*this).expression(position, bound);
    forms_.putExpression(position, bound, form);
    return form;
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
