// Raised by the elementary functions for an argument outside their domain (the square root
// of a negative, the factorial of a fraction) and for a result that double precision cannot
// represent (NaN or infinity), so that callers report it instead of reading a wrong value.
#pragma once

#include <stdexcept>

namespace numiko {

class OutOfDomain : public std::domain_error {
  public:
    explicit OutOfDomain(const char* what) : std::domain_error(what) {}
};

}  // namespace numiko
