// Raised by every division of the numeric core whose divisor is zero, so that the script
// interpreter and the calculators can report it instead of the process faulting.
#pragma once

#include <stdexcept>

namespace numiko {

class DivisionByZero : public std::domain_error {
  public:
    DivisionByZero() : std::domain_error("division by zero") {}
};

}  // namespace numiko
