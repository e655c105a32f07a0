// Kept for the tests that still include the fake from here; new tests include
// tests/calculators/fake_evaluator.h.
#pragma once

#include "tests/calculators/fake_evaluator.h"

namespace numiko {

using ScientificFakeEvaluator = FakeEvaluator;

}  // namespace numiko
