// The one pass over the program before a run: globals are declared and initialised, and
// each function is recorded with its return type and the position of its parameter list.
// Function bodies are passed over by counting braces; they are compiled on their first call.
#include "interpreter/interpreter_exception.h"
#include "interpreter/script_interpreter.h"
#include "interpreter/value_text.h"

namespace numiko {

// program = { global-decl | function } ;
void ScriptInterpreter::prescan() {
    std::size_t cursor = 0;
    ValueType type = ValueType::Void;
    std::size_t declarationStart = 0;
    try {
        prescanFrom(cursor, type, declarationStart);
    } catch (...) {
        noteErrorAt(declarationStart);
        throw;
    }
}

// program  = { global-decl | function } ;
// function = [ type | "void" ] name "(" params ")" block ;
// The declarations from cursor on; declarationStart follows the one being read.
void ScriptInterpreter::prescanFrom(std::size_t& cursor, ValueType& type,
                                    std::size_t& declarationStart) {
    for (;;) {
        checkStop();
        Token t = nextToken(cursor);
        if (type == ValueType::Void || t.is(TokenKind::Keyword)) declarationStart = t.start();
        if (t.is(TokenKind::End)) return;
        if (t.is(TokenKind::Keyword)) {
            if (auto declared = declaredType(t.keyword())) type = *declared;
        } else if (t.is(TokenKind::FunctionName)) {
            // A second definition of a name already recorded as a function.
            throw CInterpreterException(ErrorCode::BadFunctionDeclaration, t.text());
        } else if (t.is(TokenKind::Word)) {
            Token after = peekToken(cursor);
            if (after.is(TokenKind::Parenthesis)) {
                if (after.text() == ")") {
                    throw CInterpreterException(ErrorCode::BadFunctionDeclaration, t.text());
                }
                FunctionEntry& entry = functions_[t.nameId()];
                entry.returnType = type;
                entry.parameterPosition = after.start();
                skipBlock(cursor);
                type = ValueType::Void;
            } else {
                if (type == ValueType::Void) {
                    throw CInterpreterException(ErrorCode::BadGlobalDeclaration, t.text());
                }
                prescanDeclarationList(cursor, type, t);
            }
        }
    }
}

// global-decl = type declarator { [ "," ] declarator } ";" ;
// declarator  = name [ subscripts ] [ "=" global-init ] ;
void ScriptInterpreter::prescanDeclarationList(std::size_t& cursor, ValueType type, Token name) {
    for (;;) {
        std::optional<ArrayRef> ref;
        if (peekToken(cursor).is(TokenKind::Bracket, '[')) {
            putBack(name, cursor);
            ref = parseArrayRef(cursor);
        }
        Token t = nextToken(cursor);
        if (t.is(TokenKind::Assignment)) {
            ScriptValue initial = globalInitialValue(cursor, type, name);
            if (ref) {
                declareArray(Scope::Global, *ref, initial);
            } else {
                declareVariable(Scope::Global, name.nameId(), initial);
            }
            t = nextToken(cursor);
        } else {
            declareDefault(ref, name, type);
        }
        if (t.is(TokenKind::Semicolon) || t.is(TokenKind::End)) return;
        if (t.is(TokenKind::Word)) {
            name = t;  // a name right after a name continues the list
            continue;
        }
        if (!t.is(TokenKind::Comma)) {
            // An initialiser is one literal or one variable; "int a = 1 + 2;" is refused.
            throw CInterpreterException(ErrorCode::Syntax, t.text());
        }
        name = nextToken(cursor);
        if (!name.is(TokenKind::Word)) {
            throw CInterpreterException(ErrorCode::BadGlobalDeclaration, name.text());
        }
    }
}

// global-init = literal-of-the-type | variable-of-the-type | element-of-the-type ;
// A global is initialised from a literal of the declared kind (read as the same literal in
// an expression would be) or from a variable of the declared type (its value).
ScriptValue ScriptInterpreter::globalInitialValue(std::size_t& cursor, ValueType type,
                                                  const Token& name) {
    Token init = nextToken(cursor);
    if (init.isLiteral() && static_cast<int>(init.kind()) == static_cast<int>(type)) {
        // A char takes the literal's first byte, whatever its value.
        if (type == ValueType::Char)
            return ScriptValue::ofChar(init.text().empty() ? '\0' : init.text()[0]);
        return literalValue(init);
    }
    if (!init.is(TokenKind::Word)) throw CInterpreterException(ErrorCode::Syntax, init.text());
    ValuePlace source;
    if (peekToken(cursor).is(TokenKind::Bracket, '[')) {
        putBack(init, cursor);
        source = placeOf(*parseArrayRef(cursor));
    } else {
        source.value = findVariable(init.nameId());
    }
    ScriptValue value = source ? source.load() : ScriptValue();
    if (!source || value.type() != type) {
        throw CInterpreterException(ErrorCode::TypeMismatch, name.text());
    }
    return value;
}

void ScriptInterpreter::declareDefault(const std::optional<ArrayRef>& ref, const Token& name,
                                       ValueType type) {
    ScriptValue initial = ScriptValue::zeroOf(type);
    if (ref) {
        if (findVariableNamed(ref->baseName + ".length") == nullptr) {
            declareArray(Scope::Global, *ref, initial);
        }
    } else if (findVariable(name.nameId()) == nullptr) {
        declareVariable(Scope::Global, name.nameId(), initial);
    }
}

// function-body = { any-token } "{" { any-token } "}" ;   (braces counted, nothing read)
void ScriptInterpreter::skipBlock(std::size_t& cursor) {
    Token t = nextToken(cursor);
    while (!t.is(TokenKind::Brace, '{')) {
        if (t.is(TokenKind::End)) throw CInterpreterException(ErrorCode::MissingOpenBrace, "");
        t = nextToken(cursor);
    }
    // A block passed over once is passed over at once afterwards.
    if (std::size_t end = Lexer::blockEnd(t)) {
        cursor = end;
        return;
    }
    int depth = 1;
    while (depth > 0) {
        Token inner = nextToken(cursor);
        if (inner.is(TokenKind::End)) {
            throw CInterpreterException(ErrorCode::MissingOpenBrace, "");
        }
        if (inner.is(TokenKind::Brace)) depth += inner.is(TokenKind::Brace, '{') ? 1 : -1;
    }
    Lexer::setBlockEnd(t, cursor);
}

}  // namespace numiko
