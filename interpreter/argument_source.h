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
struct BuiltinSite;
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
    // Whether the call's value is used: false for a call standing as a statement, whose
    // built-in may then return an empty value instead of a copy of what it stored.
    bool valueWanted() const { return valueWanted_; }
    // The site whose fixed list the reading may take its arguments from (null: none).
    BuiltinSite* fixedSite() const { return fixedSite_; }
    // The argument at the reading position read where it stands, when it is a variable, an
    // element or a constant and nothing the call reads after it can change a variable (so
    // the value stays where it is until the call ends); the position then moves past it.
    // Null otherwise, the position unmoved. scratch holds a value read from elsewhere.
    virtual const ScriptValue* evaluateInPlace(ScriptValue& scratch) {
        (void)scratch;
        return nullptr;
    }

  protected:
    ~ArgumentSource() = default;
    bool valueWanted_ = true;
    BuiltinSite* fixedSite_ = nullptr;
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
    // Once the site is complete: every argument after this place is pure.
    bool restPure = false;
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
    // Whether a call ran to its end, so that the places hold every argument of the list.
    bool complete = false;
    // argument-list -> "(" argument { "," argument } ")"
    // Whether the complete site's places are exactly these pieces, put in this order: each
    // argument read from one place (as a word or a compiled expression), each piece starting
    // where the one before it ends. A built-in may then be handed its arguments by index,
    // without a token of the list read (see BuiltinArguments); a place learnt later ends it.
    bool fixed = false;
    // Marks the site complete, learns each place's restPure (an argument read from the
    // text may do anything) and whether the list is fixed.
    void markComplete();
};

// A call's list read from its site; positions never visited before are learnt on the way.
class FormArguments final : public ArgumentSource {
  public:
    FormArguments(ScriptInterpreter& interpreter, BuiltinSite& site, std::size_t position,
                  bool valueWanted = true)
        : interpreter_(interpreter), site_(site), cursor_(position) {
        valueWanted_ = valueWanted;
        if (site.fixed) fixedSite_ = &site;
    }
    Token peek() override;
    Token next() override;
    ScriptValue evaluate() override;
    const ScriptValue* evaluateInPlace(ScriptValue& scratch) override;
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
