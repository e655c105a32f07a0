#include "calculators/basic/general_calculator.h"

#include <exception>
#include <utility>

#include "calculators/basic/general_texts.h"
#include "shell/editor_keys.h"
#include "text/utf8_text.h"

namespace numiko {

GeneralCalculator::GeneralCalculator(Evaluator evaluate) : evaluate_(std::move(evaluate)) {}

namespace {

int slotOf(GeneralControl key) {
    for (std::size_t slot = 0; slot < kGeneralSlots.size(); ++slot) {
        if (kGeneralSlots[slot].id == static_cast<int>(key)) return static_cast<int>(slot);
    }
    return -1;
}

const KeyDef* findGeneralKey(GeneralControl id) {
    if (const KeyDef* found = findKey(kGeneralKeypad, id)) return found;
    return findKey(kGeneralSlots, id);
}

}  // namespace

bool GeneralCalculator::press(GeneralControl key) {
    const KeyDef* row = findGeneralKey(key);
    if (row == nullptr) return false;
    if (applyEditorKey(editor_, *row) || applyMemoryKey(memory_, row->action, lastResult_))
        return false;
    switch (row->action) {
        case KeyAction::MemoryRecall:
            recall(slotOf(key));
            break;
        case KeyAction::Calculate:
            evaluate();
            break;
        case KeyAction::Close:
            return true;
        default:
            break;
    }
    return false;
}

void GeneralCalculator::typeText(std::string_view text) {
    // One insertion, so that text too long for the expression is refused whole as well.
    std::u32string inserted;
    for (char32_t c : decodeUtf8(text)) {
        if (c == U' ' || c == U'\t' || c == U'\r' || c == U'\n') continue;
        const std::optional<GeneralControl> key = generalKeyForTypedText(encodeUtf8({&c, 1}));
        const KeyDef* row = key ? findKey(kGeneralKeypad, *key) : nullptr;
        if (row == nullptr || row->action != KeyAction::Insert) return;
        inserted += decodeUtf8(row->text);
    }
    editor_.insert(inserted);
}

bool GeneralCalculator::typeCharacter(char32_t c) {
    const std::optional<GeneralControl> key = generalKeyForTypedText(encodeUtf8({&c, 1}));
    if (!key) return false;
    press(*key);
    return true;
}

void GeneralCalculator::evaluate() {
    EvaluationOutcome outcome;
    try {
        outcome = evaluate_({kInitialisedResult.fill(editor_.text()), 10, kFractionDigits});
    } catch (const std::exception&) {
        // An evaluator that fails on its own (out of memory, say) is still just a failed "=".
        outcome.code = -1;
    }
    if (!outcome.ok()) {
        editor_.replaceAll(decodeUtf8(general_texts::kEvaluationError));
        return;
    }
    lastResult_ = outcome.text;
    std::u32string shown = editor_.codes() + U" = " + decodeUtf8(lastResult_);
    // Near the length limit the result alone replaces the expression: the answer is what the
    // user asked for, and the text must stay within the limit.
    if (shown.size() > kMaxExpressionLength) shown = decodeUtf8(lastResult_);
    editor_.replaceAll(std::move(shown));
}

void GeneralCalculator::recall(int slot) {
    if (memory_.inUse(slot)) editor_.insert(decodeUtf8(memory_.caption(slot)));
}

std::optional<GeneralControl> generalKeyForTypedText(std::string_view text) {
    const KeyDef* row = keypadKeyFor(kGeneralKeypad, {TypedKeyKind::Character, text});
    if (row == nullptr) return std::nullopt;
    return static_cast<GeneralControl>(row->id);
}

}  // namespace numiko
