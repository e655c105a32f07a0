// Forms whose value the compiler knows: evaluating such a form again gives that value and
// changes nothing, so it is compiled as the value itself.
#pragma once

#include "interpreter/compiled_forms.h"

namespace numiko {

// prefix -> "-" primary
// The negation of a constant whose result is held in the value itself (an int, a char, a
// double or a whole float) becomes a constant of that result. Others stay as they are: a
// decimal or bigint constant would hold memory for the whole run, which its budget counts.
void foldNegation(Form& f);

}  // namespace numiko
