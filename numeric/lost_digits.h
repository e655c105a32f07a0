// Whether a calculation dropped digits of a value to fit the number type. Every place that
// cuts non-zero digits notes it: a text read past its 128 significant digits, a result cut to
// 153, the operands of a sum or product cut to fit, a division with a remainder, a value
// below the exponent range. The count is kept per thread, so a calculator can tell a shown
// result that is the exact value from one that is not.
#pragma once

#include <cstdint>

namespace numiko {

namespace detail {
void noteLostDigits();
std::uint64_t lostDigitsCount();
}  // namespace detail

// Watches from its making: lost() tells whether this thread has dropped digits since.
class LostDigitsWatch {
  public:
    LostDigitsWatch() : start_(detail::lostDigitsCount()) {}
    bool lost() const { return detail::lostDigitsCount() != start_; }

  private:
    std::uint64_t start_;
};

}  // namespace numiko
