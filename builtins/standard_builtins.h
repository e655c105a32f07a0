// The built-ins every interpreter of this program runs with: the 53 rows of the built-in
// table. Creators of a ScriptInterpreter pass this object.
#pragma once

#include "interpreter/builtin_library.h"

namespace numiko {

const BuiltinLibrary& standardBuiltins();

}  // namespace numiko
