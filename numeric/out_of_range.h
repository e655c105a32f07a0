// Raised when a result is too large for the number that would hold it: a decimal exponent
// past its 16-bit range, or an integer part at or above 2^1024. It is an OutOfDomain, so that
// every caller that reports a result double precision cannot hold reports this one as well,
// never a wrapped value.
#pragma once

#include "numeric/out_of_domain.h"

namespace numiko {

class NumberOutOfRange : public OutOfDomain {
  public:
    NumberOutOfRange() : OutOfDomain("result out of range") {}
};

}  // namespace numiko
