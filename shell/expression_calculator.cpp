#include "shell/expression_calculator.h"

#include <exception>
#include <utility>

#include "numeric/out_of_domain.h"
#include "shell/result_text.h"
#include "shell/shell_texts.h"
#include "text/utf8_text.h"

namespace numiko {

ExpressionCalculator::ExpressionCalculator(Evaluator evaluate, int lineLength,
                                           CaretEditor::LabelLookup labels)
    : editor_(lineLength, labels), evaluate_(std::move(evaluate)) {}

bool ExpressionCalculator::evaluateAndShow(const std::optional<std::string>& program, int radix,
                                           const ResultFormat& format) {
    const std::optional<EvaluationOutcome> outcome =
        program ? evaluated(*program, radix) : std::nullopt;
    std::optional<std::u32string> written;
    try {
        // A value of 2^1024 or more has no digits in radix 2, 8 or 16: an error, like any
        // failed "=", never its remainder.
        if (outcome) written = format(outcome->value);
    } catch (const OutOfDomain&) {
    }
    if (!written) {
        editor_.replaceAll(decodeUtf8(kEvaluationError));
        notes_.clear();
        return false;
    }
    const std::u32string& result = *written;
    lastResult_ = encodeUtf8(result);
    noteAccuracy(*outcome, radix);
    std::u32string shown = editor_.codes() + U" = " + result;
    // Near the length limit the result alone replaces the expression: the answer is what the
    // user asked for, and the text must stay within the limit.
    if (shown.size() > CaretEditor::kMaxLength) shown = result;
    editor_.replaceAll(std::move(shown));
    evaluatedCodes_ = editor_.codes();
    return true;
}

namespace {

std::string lowerCase(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'F') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

}  // namespace

// The shown result is the value when it is the value's every digit in its radix (which
// writes only whole numbers outside decimal) and the calculation kept every digit.
void ExpressionCalculator::noteAccuracy(const EvaluationOutcome& outcome, int radix) {
    resultRadix_ = radix;
    storedResult_ = calculatorResultText(outcome.value, 10, -1);
    notes_.clear();
    const bool whole = storedResult_.find('.') == std::string::npos;
    if (radix != 10 && !whole) {
        notes_.push_back(shell_texts::kOtherRadixNote);
    } else if (lowerCase(lastResult_) != calculatorResultText(outcome.value, radix, -1)) {
        notes_.push_back(shell_texts::kFractionCutNote);
    }
    if (outcome.digitsLost) notes_.push_back(shell_texts::kDigitsLostNote);
}

std::optional<std::string> ExpressionCalculator::inexactNote() const {
    if (notes_.empty() || editor_.codes() != evaluatedCodes_) return std::nullopt;
    std::string note;
    for (std::string_view line : notes_)
        note.append(line).append("\n");
    note.append(shell_texts::kStoredValueCaption);
    for (std::size_t at = 0; at < storedResult_.size(); at += kStoredValueLine)
        note.append("\n").append(storedResult_, at, kStoredValueLine);
    return note;
}

std::optional<EvaluationOutcome> ExpressionCalculator::evaluated(const std::string& program,
                                                                 int radix) const {
    try {
        EvaluationOutcome outcome = evaluate_({program, radix});
        if (outcome.ok()) return outcome;
    } catch (const std::exception&) {
        // An evaluator that fails on its own (out of memory, say) is still just a failed "=".
    }
    return std::nullopt;
}

}  // namespace numiko
