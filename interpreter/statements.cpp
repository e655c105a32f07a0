// Function bodies run straight from the text. Loops run again by moving the cursor back to
// positions saved when they started; parts not taken are passed over by counting braces.
#include "interpreter/script_interpreter.h"
#include "interpreter/value_conversion.h"

namespace numiko {

BlockResult ScriptInterpreter::executeBlock(std::size_t& cursor) {
    if (formsEnabled_) {
        if (const Block* block = blockFormAt(cursor)) return runBlock(*block, cursor);
        ++textReadings_;
    }
    Token open = nextToken(cursor);
    stackGuard_.check(open);
    requireOpenBrace(open);
    return blockRest(cursor, 1);
}

void ScriptInterpreter::requireOpenBrace(const Token& open) {
    if (!open.is(TokenKind::Brace, '{')) {
        throw CInterpreterException(ErrorCode::MissingOpenBrace, open.text());
    }
}

// A branch or a loop body is a block in braces wherever it stands, run or passed over alike:
// one without its "{" is refused here as executeBlock refuses it, never looked for further
// on, where the next "{" may open another function's body.
void ScriptInterpreter::skipBody(std::size_t& cursor) {
    requireOpenBrace(peekToken(cursor));
    skipBlock(cursor);
}

BlockResult ScriptInterpreter::blockRest(std::size_t& cursor, int depth) {
    for (;;) {
        checkStop();
        Token t = nextToken(cursor);
        if (t.is(TokenKind::End)) return BlockResult::Normal;
        if (t.is(TokenKind::Brace)) {
            // Inner braces only group statements; the body ends at its own "}".
            depth += t.text() == "{" ? 1 : -1;
            if (depth == 0) return BlockResult::Normal;
            continue;
        }
        BlockResult r = executeStatement(t, cursor, depth);
        if (r != BlockResult::Normal) return r;
    }
}

BlockResult ScriptInterpreter::executeStatement(const Token& first, std::size_t& cursor,
                                                int& depth) {
    try {
        return statementAt(first, cursor, depth);
    } catch (...) {
        noteErrorAt(first.start());
        throw;
    }
}

BlockResult ScriptInterpreter::statementAt(const Token& first, std::size_t& cursor, int& depth) {
    // What a statement's value leaves on the value stack (an array a call returned, a matrix
    // built-in's result nobody assigned) is dropped with the statement.
    const std::size_t mark = valueStack_.size();
    switch (first.kind()) {
        case TokenKind::Word:
        case TokenKind::PrefixOperator:  // ++i; and --i; as statements
            putBack(first, cursor);
            evaluate(cursor);
            dropValuesAbove(mark);
            return BlockResult::Normal;
        case TokenKind::FunctionName:
            callFunction(first, readArguments(cursor));
            dropValuesAbove(mark);
            return BlockResult::Normal;
        case TokenKind::BuiltinName:
            callBuiltinAt(first, cursor);
            dropValuesAbove(mark);
            return BlockResult::Normal;
        case TokenKind::Keyword:
            break;
        default:
            return BlockResult::Normal;  // ";", stray literals and operators are passed over
    }
    switch (first.keyword()) {
        case Keyword::If:
            return ifStatement(cursor);
        case Keyword::For:
            return forStatement(cursor);
        case Keyword::While:
            return whileStatement(cursor);
        case Keyword::Return:
            returnStatement(cursor);
            return BlockResult::Return;
        case Keyword::Break:
            return BlockResult::Break;
        case Keyword::Continue:
            return BlockResult::Continue;
        case Keyword::Void:
        case Keyword::Else:
            throw CInterpreterException(ErrorCode::Syntax, first.text());
        default:
            putBack(first, cursor);
            declareLocals(cursor);
            return BlockResult::Normal;
    }
}

BlockResult ScriptInterpreter::ifStatement(std::size_t& cursor) {
    ScriptValue condition = evaluate(cursor);
    if (conditionTruth(condition)) {
        BlockResult r = executeBlock(cursor);
        if (r != BlockResult::Normal) return r;
        Token t = nextToken(cursor);
        if (t.is(TokenKind::Keyword) && t.keyword() == Keyword::Else) {
            skipBody(cursor);
        } else {
            putBack(t, cursor);
        }
        return BlockResult::Normal;
    }
    skipBody(cursor);
    Token t = nextToken(cursor);
    if (t.is(TokenKind::Keyword) && t.keyword() == Keyword::Else) return executeBlock(cursor);
    putBack(t, cursor);
    return BlockResult::Normal;
}

// The condition is read from the text after "(" and the body begins after the first ")"
// character, so a while condition holds no parentheses.
BlockResult ScriptInterpreter::whileStatement(std::size_t& cursor) {
    expectOpenParen(cursor);
    const std::size_t test = cursor;
    const std::size_t body = scanTo(test, ')', ErrorCode::MissingCloseParen) + 1;
    return runLoop("while", cursor, test, kNoStep, body);
}

// The three parts are found by the first ";", the next ";" and the next ")" characters.
// A continue runs the step before the test, as a break leaves the loop.
BlockResult ScriptInterpreter::forStatement(std::size_t& cursor) {
    expectOpenParen(cursor);
    const std::size_t init = cursor;
    const std::size_t test = scanTo(init, ';', ErrorCode::MissingSemicolon) + 1;
    const std::size_t step = scanTo(test, ';', ErrorCode::MissingSemicolon) + 1;
    const std::size_t body = scanTo(step, ')', ErrorCode::MissingCloseParen) + 1;
    cursor = init;
    evaluate(cursor);
    return runLoop("for", cursor, test, step, body);
}

// Tests, runs the body and (for a for loop) the step until the test fails, a break leaves
// or a return ends the function; the cursor ends behind the body.
BlockResult ScriptInterpreter::runLoop(std::string_view keyword, std::size_t& cursor,
                                       std::size_t test, std::size_t step, std::size_t body) {
    for (;;) {
        checkStop();
        // Straight code takes bounded memory; only loops, and calls through their new
        // variables and text arguments, can grow it without end.
        checkLoopMemory(keyword);
        cursor = test;
        if (!conditionTruth(evaluate(cursor))) break;
        cursor = body;
        BlockResult r = executeBlock(cursor);
        if (r == BlockResult::Return) return r;
        if (r == BlockResult::Break) break;
        if (step != kNoStep) {
            cursor = step;
            evaluate(cursor);
        }
    }
    cursor = body;
    skipBody(cursor);
    return BlockResult::Normal;
}

void ScriptInterpreter::returnStatement(std::size_t& cursor) {
    Token t = nextToken(cursor);
    if (t.is(TokenKind::Semicolon)) return;
    putBack(t, cursor);
    if (t.is(TokenKind::Word) && peekToken(t.end()).is(TokenKind::Bracket, '[')) {
        std::size_t save = cursor;
        ArrayRef ref = *parseArrayRef(cursor);
        if (refersToArray(ref)) {
            returnArray(ref);
            return;
        }
        cursor = save;
    }
    pushValue(evaluate(cursor));
}

std::size_t ScriptInterpreter::scanTo(std::size_t from, char c, ErrorCode missing) {
    std::size_t at = programText().find(c, from);
    if (at == std::string_view::npos) throw CInterpreterException(missing, "");
    return at;
}

}  // namespace numiko
