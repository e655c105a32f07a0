// How the built-ins report what the numeric core refuses: a value outside a function's
// domain (or one double precision cannot hold) is a wrong argument of the built-in, and a
// zero divisor is the script's own division by zero, both named after the built-in.
#pragma once

#include <string_view>

#include "builtins/argument_protocol.h"
#include "interpreter/interpreter_exception.h"
#include "numeric/big_number.h"
#include "numeric/division_by_zero.h"
#include "numeric/out_of_domain.h"

namespace numiko {

template <typename Compute>
auto computeFor(std::string_view builtinName, Compute compute) -> decltype(compute()) {
    try {
        return compute();
    } catch (const OutOfDomain&) {
        raiseBadArgument(builtinName);
    } catch (const DivisionByZero&) {
        throw CInterpreterException(ErrorCode::DivisionByZero, builtinDetail(builtinName));
    }
}

}  // namespace numiko
