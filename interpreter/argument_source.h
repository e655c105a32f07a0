// Where a built-in reads its argument list from. A built-in asks for the token at the reading
// position, for the argument expression there, and may go back to a position it read
// before; it gets the same answers from either source. The text source reads the program
// text at a cursor. The form source answers from what the call's site learnt about each
// position of its list on its first run (the token there and where it ends), and evaluates
// the argument at a position from that position's compiled form, so that a call run again
// reads no token.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "interpreter/array_ref.h"
#include "interpreter/script_value.h"
#include "interpreter/token.h"

namespace numiko {

class ScriptInterpreter;
struct ExpressionForm;

class ArgumentSource {
  public:
    // The token at the reading position, without moving past it.
    virtual Token peek() = 0;
    // The token at the reading position; the position moves just past it.
    virtual Token next() = 0;
    // Evaluates the expression at the reading position and moves past it.
    virtual ScriptValue evaluate() = 0;
    // The reading position, and a return to a position read before.
    virtual std::size_t position() const = 0;
    virtual void seek(std::size_t position) = 0;

  protected:
    ~ArgumentSource() = default;
};

// The program text at a cursor, which follows the reading.
class TextArguments final : public ArgumentSource {
  public:
    TextArguments(ScriptInterpreter& interpreter, std::size_t& cursor)
        : interpreter_(interpreter), cursor_(cursor) {}
    Token peek() override;
    Token next() override;
    ScriptValue evaluate() override;
    std::size_t position() const override { return cursor_; }
    void seek(std::size_t position) override { cursor_ = position; }

  private:
    ScriptInterpreter& interpreter_;
    std::size_t& cursor_;
};

// One position of a built-in call's argument list as the call found it.
struct ArgumentPlace {
    std::size_t position = 0;
    std::size_t after = 0;  // just past the token
    Token token;
    // The compiled form of the expression there, once an argument was evaluated from here
    // (null when its text is read).
    const ExpressionForm* expression = nullptr;
    bool expressionKnown = false;
};

// What a built-in call standing at one place of the program found in its argument list, one
// place per position its reading visited, in the order first visited. A position holds one
// token whatever the run, so what was learnt stays true; the places are bounded by the
// list's length.
struct BuiltinSite {
    std::vector<ArgumentPlace> places;
    // The library's handler of the call's name, once asked (null: the library's call).
    ScriptValue (*handler)(ScriptInterpreter&, ArgumentSource&) = nullptr;
    bool handlerKnown = false;
};

// A call's list read from its site; positions never visited before are learnt on the way.
class FormArguments final : public ArgumentSource {
  public:
    FormArguments(ScriptInterpreter& interpreter, BuiltinSite& site, std::size_t position)
        : interpreter_(interpreter), site_(site), cursor_(position) {}
    Token peek() override;
    Token next() override;
    ScriptValue evaluate() override;
    std::size_t position() const override { return cursor_; }
    void seek(std::size_t position) override { cursor_ = position; }

  private:
    ArgumentPlace& place();
    ArgumentPlace& take();
    ArgumentPlace& find();
    ArgumentPlace& learn();

    ScriptInterpreter& interpreter_;
    BuiltinSite& site_;
    std::size_t cursor_;
    std::size_t expected_ = 0;  // the place after the one taken last
};

// An array reference at the reading position, read as parseArrayRef reads it: nullopt
// (with the position unmoved) when no word followed by "[" stands there.
std::optional<ArrayRef> readArrayRef(ArgumentSource& source);

}  // namespace numiko
