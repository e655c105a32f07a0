#include "shell/expression_calculator.h"

#include <exception>
#include <utility>

#include "numeric/out_of_domain.h"
#include "text/utf8_text.h"

namespace numiko {

ExpressionCalculator::ExpressionCalculator(Evaluator evaluate, int lineLength,
                                           CaretEditor::LabelLookup labels)
    : editor_(lineLength, labels), evaluate_(std::move(evaluate)) {}

bool ExpressionCalculator::evaluateAndShow(const std::optional<std::string>& program, int radix,
                                           const ResultFormat& format) {
    const std::optional<BigNumber> value = program ? evaluated(*program, radix) : std::nullopt;
    std::optional<std::u32string> written;
    try {
        // A value of 2^1024 or more has no digits in radix 2, 8 or 16: an error, like any
        // failed "=", never its remainder.
        if (value) written = format(*value);
    } catch (const OutOfDomain&) {
    }
    if (!written) {
        editor_.replaceAll(decodeUtf8(kEvaluationError));
        return false;
    }
    const std::u32string& result = *written;
    lastResult_ = encodeUtf8(result);
    std::u32string shown = editor_.codes() + U" = " + result;
    // Near the length limit the result alone replaces the expression: the answer is what the
    // user asked for, and the text must stay within the limit.
    if (shown.size() > CaretEditor::kMaxLength) shown = result;
    editor_.replaceAll(std::move(shown));
    return true;
}

std::optional<BigNumber> ExpressionCalculator::evaluated(const std::string& program,
                                                         int radix) const {
    try {
        EvaluationOutcome outcome = evaluate_({program, radix});
        if (outcome.ok()) return std::move(outcome.value);
    } catch (const std::exception&) {
        // An evaluator that fails on its own (out of memory, say) is still just a failed "=".
    }
    return std::nullopt;
}

}  // namespace numiko
