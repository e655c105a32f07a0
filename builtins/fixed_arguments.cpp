#include "builtins/fixed_arguments.h"

#include "interpreter/script_interpreter.h"

namespace numiko {

// argument-list -> "(" argument { "," argument } ")"
// A fixed site's places are these pieces in order: "(" at 0, argument k at 2k + 1 and the
// "," or ")" after it at 2k + 2 (see BuiltinArguments).
FixedArguments::FixedArguments(ScriptInterpreter& interpreter, ArgumentSource& source,
                               std::size_t count)
    : interpreter_(interpreter), source_(source) {
    BuiltinSite* site = source.fixedSite();
    if (site != nullptr && site->places.size() == 2 * count + 1 &&
        source.position() == site->places.front().position) {
        site_ = site;
    }
}

const Token* FixedArguments::word(std::size_t k) const {
    const Token& t = argument(k).token;
    return t.is(TokenKind::Word) ? &t : nullptr;
}

// As BuiltinArguments reads an argument of the fixed list in place; a value read into the
// scratch (an element's) is not taken here.
const ScriptValue* FixedArguments::read(std::size_t k) {
    const ArgumentPlace& p = argument(k);
    if (!p.restPure) return nullptr;
    std::size_t at = p.position;
    const ScriptValue* v = interpreter_.evaluateInPlace(at, p, scratch_);
    return v == &scratch_ ? nullptr : v;
}

void FixedArguments::close() {
    source_.seek(site_->places.back().after);
}

}  // namespace numiko
