/*
 * Turns screen keys, typed characters and pasted text into expression edits, memory actions,
 * evaluation or closing, and carries the memory slots to and from settings. press() looks a
 * control up in the keypad table and then the slot table. It offers the control first to the
 * editor keys and then to the memory keys, and only a control neither takes goes on to recall,
 * evaluate or close. typeText() and typeCharacter() map characters to controls through
 * generalKeyForTypedText(). The dialog calls restore() when it opens and keep() when it goes, both
 * under one settings key.
 */
#include "calculators/basic/general_calculator.h"

#include <utility>

#include "shell/editor_keys.h"
#include "shell/result_text.h"
#include "text/utf8_text.h"

namespace numiko {

GeneralCalculator::GeneralCalculator(Evaluator evaluate)
    : ExpressionCalculator(std::move(evaluate), kDisplayLineLength) {}

namespace {

// Finds a slot control's position in kGeneralSlots, so Slot3 gives 2; any control that is not a
// slot gives -1.
int slotOf(GeneralControl key) {
    for (std::size_t slot = 0; slot < kGeneralSlots.size(); ++slot) {
        if (kGeneralSlots[slot].id == static_cast<int>(key)) return static_cast<int>(slot);
    }
    return -1;
}

// Searches the keypad table first and the slot table second; a control in neither, such as
// Display, gives nullptr.
const KeyDef* findGeneralKey(GeneralControl id) {
    if (const KeyDef* found = findKey(kGeneralKeypad, id)) return found;
    return findKey(kGeneralSlots, id);
}

}  // namespace

bool GeneralCalculator::press(GeneralControl key) {
    const KeyDef* row = findGeneralKey(key);
    if (row == nullptr) return false;
    // A key either helper takes ends the press without closing the screen. The memory helper runs
    // only if the editor declined the key, and it is given the last result together with the key's
    // action.
    if (applyEditorKey(editor_, *row) || applyMemoryKey(memory_, row->action, lastResult()))
        return false;
    switch (row->action) {
        case KeyAction::MemoryRecall:
            recall(slotOf(key));
            break;
        case KeyAction::Calculate:
            evaluate();
            break;
        case KeyAction::Close:
            // Only a Close row returns true, and the dialog then accepts.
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
        // Blanks are dropped, so "1 + 2" builds the same insertion as "1+2".
        if (c == U' ' || c == U'\t' || c == U'\r' || c == U'\n') continue;
        const std::optional<GeneralControl> key = generalKeyForTypedText(encodeUtf8({&c, 1}));
        const KeyDef* row = key ? findKey(kGeneralKeypad, *key) : nullptr;
        // A character that maps to no key, or to a key that inserts nothing (such as =), stops the
        // whole paste before the editor is touched.
        if (row == nullptr || row->action != KeyAction::Insert) return;
        // The row's text goes in, not the typed character: typing "x" inserts " * ".
        inserted += decodeUtf8(row->text);
    }
    editor_.insert(inserted);
}

bool GeneralCalculator::typeCharacter(char32_t c) {
    const std::optional<GeneralControl> key = generalKeyForTypedText(encodeUtf8({&c, 1}));
    if (!key) return false;
    // The return value of press() is dropped here: true from this method means the character was
    // used, not that the screen closes.
    press(*key);
    return true;
}

namespace {

// The settings key for the memory slots; restore() and keep() must use the same one.
constexpr std::string_view kMemoryKey = "general/memory";

// A radix-10 check on a kept value, handed to memory_.restore() for it to judge what it reads
// back.
bool isDecimalResult(std::string_view value) {
    return isResultText(value, 10);
}

}  // namespace

void GeneralCalculator::restore(const Settings& kept) {
    memory_.restore(kept.data(), kMemoryKey, isDecimalResult);
}

void GeneralCalculator::keep(const Settings& kept) const {
    memory_.keep(kept.data(), kMemoryKey);
}

void GeneralCalculator::evaluate() {
    // The editor text is filled into kInitialisedResult before evaluation, and the result is shown
    // in radix 10 with kFractionDigits (4) fraction digits.
    evaluateAndShow(kInitialisedResult.fill(editor_.text()), 10, [](const BigNumber& value) {
        return decodeUtf8(calculatorResultText(value, 10, kFractionDigits));
    });
}

void GeneralCalculator::recall(int slot) {
    // Only a slot in use inserts its caption at the caret; pressing an empty slot changes nothing.
    if (memory_.inUse(slot)) editor_.insert(decodeUtf8(memory_.caption(slot)));
}

std::optional<GeneralControl> generalKeyForTypedText(std::string_view text) {
    // Only keypad rows are searched, so typed text never maps to a memory slot.
    const KeyDef* row = keypadKeyFor(kGeneralKeypad, {TypedKeyKind::Character, text});
    if (row == nullptr) return std::nullopt;
    return static_cast<GeneralControl>(row->id);
}

}  // namespace numiko
