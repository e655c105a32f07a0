// The way every built-in reads its argument list from its source (the program text, or the
// call's compiled form, which answer alike): "(" first, one argument after another with ","
// between them, ")" last. Each argument is checked the moment it is
// read, so a wrong first argument is reported before the list goes on. An argument that is
// left out or of the wrong kind is "bad argument" (code 15) whichever built-in reads it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "interpreter/argument_source.h"
#include "interpreter/array_ref.h"
#include "interpreter/script_value.h"
#include "interpreter/token.h"

namespace numiko {

class ScriptInterpreter;

// The detail text of a built-in's errors: its name followed by "()".
std::string builtinDetail(std::string_view name);
// Raises "bad argument" (code 15) for the named built-in.
[[noreturn]] void raiseBadArgument(std::string_view name);

// How a bad argument names its built-in: "name()", or the bare name debug has always used.
enum class ArgumentDetail { Call, BareName };

// A variable named as a destination, with the value it held when read: a string value that
// shares the variable's text, so reading it copies no text; or, when nothing read after it
// can change the variable, the variable itself.
struct TextDestination {
    Token word;
    ScriptValue current;
    const ScriptValue* inPlace = nullptr;
    const ScriptValue& value() const { return inPlace != nullptr ? *inPlace : current; }
};

class BuiltinArguments {
  public:
    // Reads the "(" (code 6 when it is missing).
    BuiltinArguments(ScriptInterpreter& interpreter, ArgumentSource& source, std::string_view name,
                     ArgumentDetail detail = ArgumentDetail::Call);
    BuiltinArguments(const BuiltinArguments&) = delete;
    BuiltinArguments& operator=(const BuiltinArguments&) = delete;
    // A reading that ends early (a refusal) leaves the source where the reading stands.
    ~BuiltinArguments() { leaveFixed(); }

    // One evaluated argument of type int, double, bigint or float; char and string raise
    // code 15, and so does an argument left out.
    ScriptValue number();
    // One evaluated argument that must be an int (code 15 otherwise).
    int integer();
    // A count or a character code: any argument but a string, as integerArgument reads it.
    int wholeNumber();
    // One evaluated argument of any type.
    ScriptValue value();
    // A string argument; nonEmptyText refuses the empty string as well.
    std::string text();
    std::string nonEmptyText();
    // The same, as the string value itself, which shares its text rather than copying it.
    ScriptValue textValue();
    ScriptValue nonEmptyTextValue();
    // The same, read where it stands when the source allows (see
    // ArgumentSource::evaluateInPlace), else held in scratch; valid until the call ends.
    const ScriptValue& nonEmptyTextView(ScriptValue& scratch);
    // A destination: a plain word naming a variable, read rather than evaluated; its name,
    // or the word itself, through which the variable is found without its name's text.
    std::string destination();
    Token destinationWord();
    // A destination that is also read: the word, then the argument evaluated from that word
    // on, which must give a string.
    TextDestination textDestination();
    // An array named by a word directly followed by "[", read as a reference, not evaluated;
    // anything else raises code 15.
    ArrayRef arrayReference();
    // Reads the "," before the next argument now rather than with it, for a built-in that
    // acts in between (scanf reads the typed line there).
    void readSeparator();
    // Reads the ")" (code 7 when it is missing).
    void close();
    // Raises code 15 for this built-in, for a check the caller makes itself.
    [[noreturn]] void refuse() const;

    std::string_view name() const { return name_; }
    ScriptInterpreter& interpreter() { return interpreter_; }

  private:
    // The "," before every argument but the first (code 8 when it is missing).
    void separate();
    ScriptValue evaluateArgument();
    // The argument after its separator (code 15 when it is left out).
    ScriptValue presentArgument();
    const ScriptValue& argumentView(ScriptValue& scratch);
    const ScriptValue* inPlace(ScriptValue& scratch);
    ScriptValue textArgument(bool nonEmpty);
    Token word();
    // The reading position and a return to it, in the fixed list or in the source.
    std::size_t position() const;
    void seek(std::size_t position);
    // The place of the argument at the reading position in the fixed list, or null (the
    // reading then goes on in the source).
    ArgumentPlace* fixedArgument();
    // The fixed list's pieces: "(" at 0, argument k at 2k + 1 and the "," or ")" after it
    // at 2k + 2. Places learnt later are put after them.
    ArgumentPlace& piece(std::size_t i) { return fixed_->places[i]; }
    // Hands the reading position back to the source, which reads the rest.
    void leaveFixed() {
        if (fixed_ != nullptr) {
            source_.seek(at_);
            fixed_ = nullptr;
        }
    }

    ScriptInterpreter& interpreter_;
    ArgumentSource& source_;
    std::string_view name_;
    ArgumentDetail detail_;
    bool separated_ = true;  // the "(" stands before the first argument
    // While the list is read as its site's fixed list: the site, its number of arguments, the
    // reading position and the argument it stands in.
    BuiltinSite* fixed_ = nullptr;
    std::size_t count_ = 0;
    std::size_t at_ = 0;
    std::size_t index_ = 0;
};

}  // namespace numiko
