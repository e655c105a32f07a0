// The general calculator: an infix expression edited at a caret with on-screen keys,
// evaluated by the script interpreter, and six memory slots.
//
// The view forwards key presses and caret moves and shows displayLines(), caret() and the
// slot captions (the display comes from ExpressionCalculator); it keeps no state of its own.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "calculators/basic/general_keys.h"
#include "shell/expression_calculator.h"
#include "shell/memory_slots.h"

namespace numiko {

class GeneralCalculator : public ExpressionCalculator {
  public:
    static constexpr int kMaxExpressionLength = CaretEditor::kMaxLength;  // characters
    static constexpr int kDisplayLineLength = 23;
    static constexpr int kFractionDigits = 4;  // of a result, cut rather than rounded

    explicit GeneralCalculator(Evaluator evaluate);

    // A key of the screen. Returns true when the key closes the screen (OFF).
    bool press(GeneralControl key);
    // Pasted text, typed key by key ("1+2" and "1 + 2" alike). Text holding anything that is
    // not a key of the calculator is refused whole, rather than half-typed.
    void typeText(std::string_view text);
    // A character typed on the keyboard: a key's text goes in at the caret, "=" evaluates.
    // False when it means nothing here.
    bool typeCharacter(char32_t c);

    std::string expression() const { return editor_.text(); }
    const MemorySlots& memory() const { return memory_; }

    // The memory slots are kept between runs: restored when the calculator opens, kept when
    // it closes.
    void restore(const Settings& kept);
    void keep(const Settings& kept) const;

  private:
    void evaluate();
    void recall(int slot);

    MemorySlots memory_{6};
};

// The key a typed character stands for on the calculator (digits, + - * x / ÷ ( ) . =).
std::optional<GeneralControl> generalKeyForTypedText(std::string_view text);

}  // namespace numiko
