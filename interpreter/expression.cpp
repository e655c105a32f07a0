// The expression evaluator: one routine per precedence level, reading tokens at the cursor
// and computing as it reads. The levels from conditional to shift take everything to their
// right as their right operand (a + b < c is a + (b < c)); only + - and * / % group to the
// left, through the bound passed down with their right operands.
#include "interpreter/expression_grammar.h"
#include "interpreter/script_interpreter.h"
#include "interpreter/typed_operators.h"
#include "interpreter/value_conversion.h"
#include "interpreter/value_text.h"
#include "numeric/out_of_domain.h"

namespace numiko {

using namespace grammar;

namespace {

ValueType additiveType(const ScriptValue& a, const ScriptValue& b) {
    return a.is(ValueType::String) || b.is(ValueType::String) ? ValueType::String
                                                              : ValueType::Float;
}

}  // namespace

BinaryOp ScriptInterpreter::operatorOf(const Token& t) {
    // The lexer keeps 1 + the operation in an operator's record.
    return static_cast<BinaryOp>(t.info()->aux - 1);
}

ScriptValue ScriptInterpreter::evaluate(std::size_t& cursor, int bound) {
    if (formsEnabled_) {
        if (const ExpressionForm* e = expressionFormAt(cursor, bound)) return evaluateForm(*e, cursor);
        ++textReadings_;
    }
    return evaluateText(cursor, bound);
}

ScriptValue ScriptInterpreter::evaluate(std::size_t& cursor, ArgumentPlace& place) {
    if (!place.expressionKnown) {
        place.expression = formsEnabled_ ? expressionFormAt(cursor, kNoBound) : nullptr;
        place.expressionKnown = true;
    }
    if (place.expression != nullptr) return evaluateForm(*place.expression, cursor);
    return evaluate(cursor);
}

const ScriptValue* ScriptInterpreter::evaluateInPlace(std::size_t& cursor,
                                                      const ArgumentPlace& place,
                                                      ScriptValue& scratch) {
    if (!place.expressionKnown || place.expression == nullptr) return nullptr;
    const ExpressionForm& e = *place.expression;
    stackGuard_.check(e.first);
    const ScriptValue* v = plainOperand(*e.form, scratch);
    if (v != nullptr) cursor = e.end;
    return v;
}

ScriptValue ScriptInterpreter::evaluateForm(const ExpressionForm& e, std::size_t& cursor) {
    stackGuard_.check(e.first);
    ScriptValue v = evalForm(*e.form);
    cursor = e.end;
    return v;
}

ScriptValue ScriptInterpreter::evaluateText(std::size_t& cursor, int bound) {
    std::size_t start = cursor;
    Token first = nextToken(cursor);
    stackGuard_.check(first);
    if (first.is(TokenKind::Semicolon)) return ScriptValue::ofFloat(BigNumber());
    // A lone operand before ")", ";", ",", "]" or ":" is what every level would hand up
    // unchanged; take it directly.
    if (isOperand(first)) {
        Token after = peekToken(cursor);
        if (endsOperand(after)) return operandValue(first, cursor);
        if (auto v = simpleBinary(first, after, cursor, bound)) return std::move(*v);
    }
    cursor = start;
    ScriptValue v =
        first.is(TokenKind::Word) ? assignment(cursor, bound) : conditional(cursor, bound);
    if (bound != kNoBound) return v;
    for (;;) {
        Token t = peekToken(cursor);
        if (t.is(TokenKind::Multiplicative)) {
            multiplicativeRest(v, cursor);
        } else if (t.is(TokenKind::Additive)) {
            additiveRest(v, cursor);
        } else {
            return v;
        }
    }
}

ScriptValue ScriptInterpreter::operandValue(const Token& operand, std::size_t& cursor) {
    return operand.is(TokenKind::Word) ? variableOperand(operand, cursor) : literalValue(operand);
}

// "a op b" with single operands, ending the expression: what the levels compute for it,
// without descending through them. Declines whatever the levels would read differently
// (a bound that stops the operator's level, longer right sides).
std::optional<ScriptValue> ScriptInterpreter::simpleBinary(const Token& left, const Token& op,
                                                           std::size_t& cursor, int bound) {
    int level = levelOf(op.kind());
    bool multiplicative = op.is(TokenKind::Multiplicative);
    bool additive = op.is(TokenKind::Additive);
    if (level < 0 && !multiplicative && !additive) return std::nullopt;
    if ((multiplicative && stopsAt(bound, kMultiplicativeBound)) ||
        (additive && bound != kNoBound)) {
        return std::nullopt;
    }
    std::size_t at = op.end();
    Token right = nextToken(at);
    if (!isOperand(right) || !endsOperand(peekToken(at))) return std::nullopt;
    ScriptValue a = operandValue(left, cursor);
    ScriptValue b = operandValue(right, at);
    cursor = at;
    ValueType resultType = ValueType::Float;
    if (level == kShiftLevel) resultType = a.type();
    if (additive) resultType = additiveType(a, b);
    return applyBinary(operatorOf(op), op.text(), a, b, resultType, radix_);
}

// A word followed by "=" or a compound operator (after its subscripts) is an assignment;
// anything else is read again from the start as a conditional expression.
ScriptValue ScriptInterpreter::assignment(std::size_t& cursor, int bound) {
    std::size_t save = cursor;
    Token target = nextToken(cursor);
    if (!target.is(TokenKind::Word)) {
        cursor = save;
        return conditional(cursor, bound);
    }
    std::optional<ArrayRef> ref;
    if (peekToken(cursor).is(TokenKind::Bracket, '[')) {
        cursor = save;
        ref = parseArrayRef(cursor);
    }
    Token op = nextToken(cursor);
    if (op.is(TokenKind::Assignment) || op.is(TokenKind::CompoundAssignment)) {
        return assignTo(target, ref, op, cursor);
    }
    cursor = save;
    return conditional(cursor, bound);
}

ScriptValue ScriptInterpreter::assignTo(const Token& target, const std::optional<ArrayRef>& ref,
                                        const Token& op, std::size_t& cursor) {
    auto lookup = [&]() -> ValuePlace {
        return ref ? placeOf(*ref) : ValuePlace{findVariable(target), nullptr};
    };
    std::string_view name = ref ? std::string_view(ref->elementName) : target.text();
    if (op.is(TokenKind::Assignment)) {
        if (ref && refersToArray(*ref)) return assignToArray(*ref, cursor);
        if (!ref) {
            if (auto appended = appendToItself(target, cursor)) return std::move(*appended);
        }
        ScriptValue right = evaluateText(cursor);
        // A name that is no variable (a mistyped one) is refused as reading it would be,
        // rather than the value being dropped without a word.
        const ValuePlace place = lookup();
        if (!place) throw CInterpreterException(ErrorCode::UndeclaredVariable, name);
        storeInto(place, right);
        return right;
    }
    if (!lookup()) throw CInterpreterException(ErrorCode::UndeclaredVariable, name);
    ScriptValue right = evaluateText(cursor);
    const ValuePlace place = lookup();
    if (!place) throw CInterpreterException(ErrorCode::UndeclaredVariable, name);
    if (place.integer != nullptr) {
        ScriptValue result =
            applyBinary(operatorOf(op), op.text(), place.load(), right, ValueType::Int, radix_);
        storeInto(place, result);
        return result;
    }
    ScriptValue* variable = place.value;
    if (variable->is(ValueType::String) && operatorOf(op) == BinaryOp::Add) {
        // s += x reads s after x, so extending s in place gives what s + x would.
        appendInPlace(*variable, right);
        return *variable;
    }
    ScriptValue result =
        applyBinary(operatorOf(op), op.text(), *variable, right, variable->type(), radix_);
    *variable = result;
    return result;
}

// "s = s + x" with s a string and x one literal or variable, ending the expression: x's
// text is appended to s in place, which is what the assignment computes, without copying s.
// Anything else is left to the general path (nullopt, the cursor unmoved).
std::optional<ScriptValue> ScriptInterpreter::appendToItself(const Token& target,
                                                             std::size_t& cursor) {
    ScriptValue* variable = findVariable(target);
    if (variable == nullptr || !variable->is(ValueType::String)) return std::nullopt;
    std::size_t at = cursor;
    Token same = nextToken(at);
    if (!same.is(TokenKind::Word) || same.nameId() != target.nameId()) return std::nullopt;
    if (!nextToken(at).is(TokenKind::Additive, '+')) return std::nullopt;
    Token operand = nextToken(at);
    if (!isOperand(operand) || !endsOperand(peekToken(at))) return std::nullopt;
    ScriptValue more = operandValue(operand, at);
    appendInPlace(*variable, more);
    cursor = at;
    return *variable;
}

// "=" with an array on the left: another array is copied, a returned array is stored,
// anything else is stored into every element.
ScriptValue ScriptInterpreter::assignToArray(const ArrayRef& ref, std::size_t& cursor) {
    std::size_t save = cursor;
    Token t = nextToken(cursor);
    if (t.is(TokenKind::Word) && peekToken(cursor).is(TokenKind::Bracket, '[')) {
        cursor = save;
        ArrayRef source = *parseArrayRef(cursor);
        return copyArray(ref, source);
    }
    if (t.is(TokenKind::FunctionName)) {
        callFunction(t, readArguments(cursor));
        assignReturnedArray(ref);
        return ScriptValue::ofInt(static_cast<int>(ref.subscripts.size()));
    }
    if (t.is(TokenKind::BuiltinName)) {
        callBuiltinAt(t, cursor);
        assignReturnedArray(ref);
        return ScriptValue::ofInt(static_cast<int>(ref.subscripts.size()));
    }
    cursor = save;
    return fillArray(ref, evaluateText(cursor));
}

ScriptValue ScriptInterpreter::conditional(std::size_t& cursor, int bound) {
    ScriptValue condition = binaryLevels(cursor, bound);
    if (!peekToken(cursor).is(TokenKind::Conditional, '?')) return condition;
    nextToken(cursor);
    ScriptValue whenTrue = evaluateText(cursor);
    Token colon = nextToken(cursor);
    if (!colon.is(TokenKind::Conditional, ':')) {
        throw CInterpreterException(ErrorCode::Syntax, colon.text());
    }
    // Both branches are evaluated; the condition picks one.
    ScriptValue whenFalse = evaluateText(cursor);
    return truthByType(condition) ? std::move(whenTrue) : std::move(whenFalse);
}

// The levels from logical or down to shift, unrolled: each level, from the innermost out,
// looks at the token after its left operand, and one whose operator it is takes the rest of
// the expression as its right operand; the levels outside it then look at what follows.
ScriptValue ScriptInterpreter::binaryLevels(std::size_t& cursor, int bound) {
    ScriptValue left = additive(cursor, bound);
    int pending = kShiftLevel + 1;  // levels 0 .. pending-1 have not looked yet
    for (;;) {
        Token op = peekToken(cursor);
        int level = levelOf(op.kind());
        if (level < 0 || level >= pending) return left;
        nextToken(cursor);
        ScriptValue right = evaluateText(cursor);
        ValueType resultType = level == kShiftLevel ? left.type() : ValueType::Float;
        left = applyBinary(operatorOf(op), op.text(), left, right, resultType, radix_);
        pending = level;
    }
}

ScriptValue ScriptInterpreter::additive(std::size_t& cursor, int bound) {
    ScriptValue left = multiplicative(cursor, bound);
    if (!stopsAt(bound, kAdditiveBound)) additiveRest(left, cursor);
    return left;
}

void ScriptInterpreter::additiveRest(ScriptValue& left, std::size_t& cursor) {
    for (;;) {
        Token op = peekToken(cursor);
        if (!op.is(TokenKind::Additive)) return;
        nextToken(cursor);
        ScriptValue right = evaluateText(cursor, kAdditiveBound);
        left =
            applyBinary(operatorOf(op), op.text(), left, right, additiveType(left, right), radix_);
    }
}

ScriptValue ScriptInterpreter::multiplicative(std::size_t& cursor, int bound) {
    ScriptValue left = prefix(cursor, bound);
    if (!stopsAt(bound, kMultiplicativeBound)) multiplicativeRest(left, cursor);
    return left;
}

void ScriptInterpreter::multiplicativeRest(ScriptValue& left, std::size_t& cursor) {
    for (;;) {
        Token op = peekToken(cursor);
        if (!op.is(TokenKind::Multiplicative)) return;
        nextToken(cursor);
        ScriptValue right = evaluateText(cursor, kMultiplicativeBound);
        left = applyBinary(operatorOf(op), op.text(), left, right, ValueType::Float, radix_);
    }
}

// ++ and -- store their result into the variable named right after the operator, or into
// the array element it names; ! and ~ only compute. A sign applies to the primary that
// follows it.
ScriptValue ScriptInterpreter::prefix(std::size_t& cursor, int bound) {
    Token op = nextToken(cursor);
    if (op.is(TokenKind::Additive)) {
        ScriptValue operand = primary(nextToken(cursor), cursor);
        return op.is(TokenKind::Additive, '-') ? negate(operand) : operand;
    }
    if (!op.is(TokenKind::PrefixOperator)) return primary(op, cursor);
    Token named = peekToken(cursor);
    if (!op.is(TokenKind::PrefixOperator, '!') && !op.is(TokenKind::PrefixOperator, '~') &&
        named.is(TokenKind::Word)) {
        std::size_t afterName = cursor;
        nextToken(afterName);
        if (peekToken(afterName).is(TokenKind::Bracket, '[')) return incrementElement(op, cursor);
    }
    ScriptValue operand = evaluateText(cursor, kPrefixBound);
    if (op.is(TokenKind::PrefixOperator, '!')) return logicalNot(operand);
    if (op.is(TokenKind::PrefixOperator, '~')) return complement(operand);
    ScriptValue result = increment(operand, op.text() == "++" ? 1 : -1);
    if (named.is(TokenKind::Word)) {
        if (ScriptValue* variable = findVariable(named)) storeInto(*variable, result);
    }
    return result;
}

// ++a[i] and --a[i]: the subscripts are read once and the element takes the new value.
ScriptValue ScriptInterpreter::incrementElement(const Token& op, std::size_t& cursor) {
    const ArrayRef ref = *parseArrayRef(cursor);
    const ValuePlace place = placeOf(ref);
    if (!place) throw CInterpreterException(ErrorCode::UndeclaredVariable, ref.elementName);
    ScriptValue result = increment(place.load(), op.text() == "++" ? 1 : -1);
    storeInto(place, result);
    return result;
}

ScriptValue ScriptInterpreter::primary(const Token& t, std::size_t& cursor) {
    switch (t.kind()) {
        case TokenKind::Parenthesis:
            if (t.is(TokenKind::Parenthesis, '(')) {
                ScriptValue v = evaluateText(cursor);
                Token close = nextToken(cursor);
                if (!close.is(TokenKind::Parenthesis, ')')) {
                    throw CInterpreterException(ErrorCode::MissingCloseParen, close.text());
                }
                return v;
            }
            break;
        case TokenKind::IntegerLiteral:
        case TokenKind::DecimalLiteral:
        case TokenKind::StringLiteral:
        case TokenKind::CharLiteral:
            return literalValue(t);
        case TokenKind::Word:
            return variableOperand(t, cursor);
        case TokenKind::FunctionName:
            return callInExpression(t, cursor);
        case TokenKind::BuiltinName:
            return callBuiltinAt(t, cursor);
        default:
            break;
    }
    throw CInterpreterException(ErrorCode::Syntax, t.text());
}

ScriptValue ScriptInterpreter::variableOperand(const Token& word, std::size_t& cursor) {
    ValuePlace place;
    std::string element;
    if (peekToken(cursor).is(TokenKind::Bracket, '[')) {
        putBack(word, cursor);
        const ArrayRef ref = *parseArrayRef(cursor);
        element = ref.elementName;
        place = placeOf(ref);
    } else {
        place.value = findVariable(word);
    }
    if (!place) {
        throw CInterpreterException(ErrorCode::UndeclaredVariable,
                                    element.empty() ? word.text() : std::string_view(element));
    }
    Token after = peekToken(cursor);
    if (after.is(TokenKind::PrefixOperator, "++") || after.is(TokenKind::PrefixOperator, "--")) {
        nextToken(cursor);
        ScriptValue before = place.load();
        ScriptValue stepped = increment(before, after.text() == "++" ? 1 : -1);
        if (place.integer != nullptr) {
            *place.integer = stepped.asInt();
        } else {
            *place.value = std::move(stepped);
        }
        return before;
    }
    return place.load();
}

namespace {

ScriptValue decimalLiteral(std::string_view text, int radix) {
    // "1..2" or "1.2.3" is no number, not the digits with the last point.
    if (text.find('.') != text.rfind('.')) throw CInterpreterException(ErrorCode::Syntax, text);
    try {
        return valueFromText(ValueType::Float, text, radix);
    } catch (const OutOfDomain&) {
        constexpr std::size_t kShownDigits = 32;
        throw CInterpreterException(ErrorCode::BadArgument, text.substr(0, kShownDigits));
    }
}

}  // namespace

ScriptValue ScriptInterpreter::literalValue(const Token& token) {
    if (std::optional<ScriptValue> kept = lexer_.literal(token)) return std::move(*kept);
    ScriptValue value;
    switch (token.kind()) {
        case TokenKind::IntegerLiteral:
            value = ScriptValue::ofInt(parseIntLiteral(token.text(), radix_));
            break;
        case TokenKind::DecimalLiteral:
            value = decimalLiteral(token.text(), radix_);
            break;
        default:
            value = valueFromText(static_cast<ValueType>(token.kind()), token.text(), radix_);
            break;
    }
    lexer_.keepLiteral(token, value);
    return value;
}

}  // namespace numiko
