// The general calculator: an infix expression edited at a caret with on-screen keys,
// evaluated by the script interpreter, and six memory slots.
//
// The view forwards key presses and caret moves and shows displayLines(), caret() and the
// slot captions; it keeps no state of its own.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calculators/basic/calculator_evaluator.h"
#include "calculators/basic/display_layout.h"
#include "calculators/basic/general_controls.h"
#include "calculators/basic/memory_slots.h"

namespace numiko {

class GeneralCalculator {
  public:
    static constexpr int kMaxExpressionLength = 2048;  // characters

    explicit GeneralCalculator(CalculatorEvaluator evaluate);

    // A key of the screen. Returns true when the key closes the screen (OFF).
    bool press(GeneralControl key);
    // Pasted text, typed key by key ("1+2" and "1 + 2" alike). Text holding anything that is
    // not a key of the calculator is refused whole, rather than half-typed.
    void typeText(std::string_view text);
    // A click or a cursor key moved the caret; display coordinates.
    void placeCaret(int displayPosition);

    // What the display shows: lines of 23 characters, a full line followed by another one.
    std::vector<std::string> displayLines() const;
    // The same text as one string with CR LF line ends: what display positions count in.
    std::string displayText() const;
    int caret() const { return caret_; }  // display position
    DisplayPoint caretPoint() const { return displayPointOf(caret_); }

    std::string expression() const;
    const std::string& lastResult() const { return lastResult_; }
    const MemorySlots& memory() const { return memory_; }

  private:
    bool caretIsValid() const;
    int caretIndex() const;  // the caret's expression index, limited to the expression
    void insertAtCaret(std::u32string_view text);
    void deleteBeforeCaret();
    void clear();
    void evaluate();
    void showAtEnd(std::u32string text);
    void recall(int slot);
    void storeLastResult();

    CalculatorEvaluator evaluate_;
    std::u32string expression_;
    int caret_ = 0;
    std::string lastResult_;
    MemorySlots memory_;
};

// The key a typed character stands for on the calculator (digits, + - * x / ÷ ( ) . =).
std::optional<GeneralControl> generalKeyForTypedText(std::string_view text);

}  // namespace numiko
