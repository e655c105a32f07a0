#include "interpreter/folded_forms.h"

#include <utility>

#include "interpreter/typed_operators.h"

namespace numiko {

// negate neither fails nor depends on the run, so the value is what every evaluation gives.
void foldNegation(Form& f) {
    if (f.kind != FormKind::Negate || f.a == nullptr || f.a->kind != FormKind::Constant) return;
    ScriptValue v = negate(f.a->constant);
    const bool heldInValue = v.is(ValueType::Int) || v.is(ValueType::Char) ||
                             v.is(ValueType::Double) || v.wholeFloat() != nullptr;
    if (!heldInValue) return;
    f.kind = FormKind::Constant;
    f.constant = std::move(v);
    f.pure = true;
}

}  // namespace numiko
