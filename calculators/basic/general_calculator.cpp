#include "calculators/basic/general_calculator.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "calculators/basic/general_texts.h"
#include "calculators/basic/result_text.h"
#include "calculators/basic/utf8_text.h"

namespace numiko {

GeneralCalculator::GeneralCalculator(CalculatorEvaluator evaluate)
    : evaluate_(std::move(evaluate)) {}

namespace {

const GeneralInputKey* findInputKey(GeneralControl id) {
    for (const GeneralInputKey& input : kGeneralInputKeys) {
        if (input.id == id) return &input;
    }
    return nullptr;
}

}  // namespace

bool GeneralCalculator::press(GeneralControl key) {
    if (const GeneralInputKey* input = findInputKey(key)) {
        insertAtCaret(utf8ToChars(input->text));
        return false;
    }
    for (std::size_t slot = 0; slot < kGeneralSlotKeys.size(); ++slot) {
        if (kGeneralSlotKeys[slot] == key) {
            recall(static_cast<int>(slot));
            return false;
        }
    }
    switch (key) {
        case GeneralControl::Clear:
            clear();
            break;
        case GeneralControl::Backspace:
            deleteBeforeCaret();
            break;
        case GeneralControl::Evaluate:
            evaluate();
            break;
        case GeneralControl::MemoryStore:
            storeLastResult();
            break;
        case GeneralControl::MemoryRemove:
            memory_.removeLast();
            break;
        case GeneralControl::MemoryClear:
            memory_.clear();
            break;
        case GeneralControl::Off:
            return true;
        default:
            break;
    }
    return false;
}

void GeneralCalculator::typeText(std::string_view text) {
    // One insertion, so that text too long for the expression is refused whole as well.
    std::u32string inserted;
    for (char32_t c : utf8ToChars(text)) {
        if (c == U' ' || c == U'\t' || c == U'\r' || c == U'\n') continue;
        const std::optional<GeneralControl> key = generalKeyForTypedText(charsToUtf8({&c, 1}));
        const GeneralInputKey* input = key ? findInputKey(*key) : nullptr;
        if (input == nullptr) return;
        inserted += utf8ToChars(input->text);
    }
    insertAtCaret(inserted);
}

void GeneralCalculator::placeCaret(int displayPosition) {
    caret_ = displayPosition;
}

bool GeneralCalculator::caretIsValid() const {
    if (caret_ == 0) return true;
    const int index = expressionIndexOf(caret_);
    return index >= 0 && index <= static_cast<int>(expression_.size());
}

int GeneralCalculator::caretIndex() const {
    return std::clamp(expressionIndexOf(caret_), 0, static_cast<int>(expression_.size()));
}

void GeneralCalculator::insertAtCaret(std::u32string_view text) {
    if (!caretIsValid()) return;
    // Refused whole, so the expression never passes the limit and never loses a key half-way.
    if (expression_.size() + text.size() > kMaxExpressionLength) return;
    const int index = caretIndex();
    expression_.insert(static_cast<std::size_t>(index), text);
    caret_ = displayPositionOf(index + static_cast<int>(text.size()));
}

void GeneralCalculator::deleteBeforeCaret() {
    if (expression_.empty() || !caretIsValid()) return;
    const int index = caretIndex();
    if (index > 0) expression_.erase(static_cast<std::size_t>(index - 1), 1);
    caret_ = displayPositionOf(std::max(index - 1, 0));
}

void GeneralCalculator::clear() {
    expression_.clear();
    caret_ = 0;
}

void GeneralCalculator::evaluate() {
    CalculatorOutcome outcome;
    try {
        outcome = evaluate_(charsToUtf8(expression_));
    } catch (const std::exception&) {
        // An evaluator that fails on its own (out of memory, say) is still just a failed "=".
        outcome.code = -1;
    }
    if (outcome.code != 0) {
        showAtEnd(utf8ToChars(general_texts::kEvaluationError));
        return;
    }
    lastResult_ = calculatorResultText(outcome.resultText);
    std::u32string shown = expression_ + U" = " + utf8ToChars(lastResult_);
    // Near the length limit the result alone replaces the expression: the answer is what the
    // user asked for, and the text must stay within the limit.
    if (shown.size() > kMaxExpressionLength) shown = utf8ToChars(lastResult_);
    showAtEnd(std::move(shown));
}

void GeneralCalculator::showAtEnd(std::u32string text) {
    expression_ = std::move(text);
    caret_ = displayPositionOf(static_cast<int>(expression_.size()));
}

void GeneralCalculator::recall(int slot) {
    if (memory_.inUse(slot)) insertAtCaret(utf8ToChars(memory_.caption(slot)));
}

void GeneralCalculator::storeLastResult() {
    // Before the first result there is nothing to keep; an empty slot would only push a
    // stored value out.
    if (!lastResult_.empty()) memory_.store(lastResult_);
}

std::vector<std::string> GeneralCalculator::displayLines() const {
    std::vector<std::string> lines;
    for (std::size_t start = 0;; start += kDisplayLineLength) {
        lines.push_back(
            charsToUtf8(std::u32string_view(expression_)
                            .substr(std::min(start, expression_.size()), kDisplayLineLength)));
        if (expression_.size() - std::min(start, expression_.size()) < kDisplayLineLength)
            return lines;
    }
}

std::string GeneralCalculator::displayText() const {
    std::string text;
    for (const std::string& line : displayLines())
        text += line + "\r\n";
    text.resize(text.size() - 2);  // the last line has no line end
    return text;
}

std::string GeneralCalculator::expression() const {
    return charsToUtf8(expression_);
}

std::optional<GeneralControl> generalKeyForTypedText(std::string_view text) {
    if (text == "*" || text == "x" || text == "X") return GeneralControl::Multiply;
    if (text == "/" || text == "÷") return GeneralControl::Divide;
    if (text == "=") return GeneralControl::Evaluate;
    for (const GeneralInputKey& input : kGeneralInputKeys) {
        if (input.caption == text && input.id != GeneralControl::Key00) return input.id;
    }
    return std::nullopt;
}

}  // namespace numiko
