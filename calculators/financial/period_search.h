// How many monthly payments reach a maturity amount: a stepped search in single precision,
// coarse while far away and in hundredths of a month near the end.
#pragma once

#include <optional>

namespace numiko {

enum class SavingsMethod { Simple = 0, Annual = 1, Monthly = 2 };

// What x monthly payments of 1 grow to at the after-tax yearly rate (x may be fractional).
float savingsFactor(SavingsMethod method, float rate, float payments);

// The first x on the search's path whose maturity reaches the target, or none when the
// target cannot be reached in single precision (a rate that makes the sum shrink or stay,
// a period beyond 2^24 months). The stretch where the step stays 1 month is jumped over by
// bisection, so the work is bounded whatever the amounts.
std::optional<float> searchPeriod(SavingsMethod method, float payment, float maturity, float rate);

}  // namespace numiko
