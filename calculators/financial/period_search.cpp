#include "calculators/financial/period_search.h"

#include <cmath>

namespace numiko {

namespace {

// Integer months the search can still step by one.
constexpr long kLongestPeriod = 1L << 24;
// Near the end the step is at most 0.5 and the gap below two payments; this bounds a search
// whose sum hardly grows.
constexpr int kMaxFineSteps = 100000;

class Search {
  public:
    Search(SavingsMethod method, float payment, float maturity, float rate)
        : method_(method), payment_(payment), target_(maturity), rate_(rate) {}

    float maturityAt(float x) const { return payment_ * savingsFactor(method_, rate_, x); }

    // Still in the stretch where the step stays 1: the gap is two payments or more.
    bool farAway(long x) const {
        const float maturity = maturityAt(static_cast<float>(x));
        return !(maturity >= target_) && !(target_ - maturity < 2 * payment_);
    }

    // The first whole month where the step may change: every month before it is one step.
    std::optional<long> endOfWholeSteps() const {
        if (!farAway(0)) return 0;
        long low = 0;
        long high = 1;
        while (farAway(high)) {
            if (high >= kLongestPeriod) return std::nullopt;
            low = high;
            high *= 2;
        }
        while (high - low > 1) {
            const long middle = low + (high - low) / 2;
            (farAway(middle) ? low : high) = middle;
        }
        return high;
    }

    std::optional<float> stepFrom(float x) const {
        float step = 1.0f;
        for (int i = 0; i < kMaxFineSteps; ++i) {
            const float maturity = maturityAt(x);
            if (!std::isfinite(maturity)) return std::nullopt;
            const float gap = target_ - maturity;
            if (gap < payment_) {
                step = 0.01f;
            } else if (gap < 1.5f * payment_) {
                step = 0.2f;
            } else if (gap < 2 * payment_) {
                step = 0.5f;
            }
            const float reached = x;
            x += step;
            if (maturity >= target_) return reached;
            if (x == reached) return std::nullopt;  // the step no longer moves x
        }
        return std::nullopt;
    }

  private:
    SavingsMethod method_;
    float payment_;
    float target_;
    float rate_;
};

}  // namespace

float savingsFactor(SavingsMethod method, float rate, float payments) {
    const float x = payments;
    switch (method) {
        case SavingsMethod::Simple: {
            const float j = rate / 12;
            return x + j * x * (x + 1) / 2;
        }
        case SavingsMethod::Annual: {
            const float q = std::pow(1 + rate, 1.0f / 12);
            return (std::pow(q, x + 1) - q) / (q - 1);
        }
        case SavingsMethod::Monthly:
        default: {
            const float j = rate / 12;
            return (std::pow(1 + j, x) - 1) * (1 + j) / j;
        }
    }
}

std::optional<float> searchPeriod(SavingsMethod method, float payment, float maturity, float rate) {
    if (!(payment > 0) || !(maturity > 0) || !std::isfinite(payment) || !std::isfinite(maturity))
        return std::nullopt;
    const Search search(method, payment, maturity, rate);
    const std::optional<long> start = search.endOfWholeSteps();
    if (!start) return std::nullopt;
    return search.stepFrom(static_cast<float>(*start));
}

}  // namespace numiko
