// The scientific calculator's programs read by the real interpreter.
#include <gtest/gtest.h>

#include "calculators/scientific/scientific_calculator.h"
#include "calculators/scientific/scientific_texts.h"
#include "shell/script_evaluation.h"
#include "shell/shell_texts.h"
#include "text/utf8_text.h"

namespace numiko {
namespace {

using Key = ScientificControl;

// One run of keys on a fresh calculator: the radix and angle mode are set before the keys, and
// `shown` is the whole display text expected after the last key.
struct Case {
    std::vector<Key> keys;
    int radix;
    bool radian;
    std::string shown;
};

// The calculator is bound to evaluateWithInterpreter, so each generated program is really run. For
// example, 5!+100% gives 120 + 1 = 121. In radix 16, Shift then Key9 inserts F and the second
// Shift turns shift off, so Plus is a plain plus: F+1 = 16, shown as 10. In radix 2, 10<<1 is 2
// shifted once, which is 4, shown as 100. A division by zero replaces the whole display with the
// evaluation error text.
TEST(ScientificCalculatorScript, KeySequencesEvaluate) {
    const Case cases[] = {
        {{Key::Key2, Key::Power, Key::Key1, Key::Key0, Key::Evaluate}, 10, false, "2ⁿ10 = 1024"},
        {{Key::Sin, Key::Key3, Key::Key0, Key::Evaluate}, 10, false, "SIN30 = 0.5"},
        {{Key::Key5, Key::Factorial, Key::Plus, Key::Key1, Key::Key0, Key::Key0, Key::Percent,
          Key::Evaluate},
         10,
         false,
         "5!+100% = 121"},
        {{Key::Key2, Key::Pi, Key::Evaluate}, 10, false, "2π = 6.283185307179586"},
        {{Key::OpenParen, Key::Key3, Key::CloseParen, Key::OpenParen, Key::Key4, Key::CloseParen,
          Key::Evaluate},
         10,
         false,
         "(3)(4) = 12"},
        {{Key::Shift, Key::Key9, Key::Shift, Key::Plus, Key::Key1, Key::Evaluate},
         16,
         false,
         "F+1 = 10"},
        {{Key::Key1, Key::Key0, Key::ShiftLeft, Key::Key1, Key::Evaluate}, 2, false, "10<<1 = 100"},
        {{Key::Key1, Key::Key0, Key::Divide, Key::Key0, Key::Evaluate},
         10,
         false,
         std::string(scientific_texts::kEvaluationError)},
    };
    // A new calculator per case keeps shift state, history and modes from carrying into the next
    // case.
    for (const Case& c : cases) {
        ScientificCalculator calculator{evaluateWithInterpreter};
        calculator.setRadix(c.radix);
        calculator.setRadian(c.radian);
        for (Key key : c.keys)
            calculator.press(key);
        EXPECT_EQ(calculator.displayText(), c.shown);
    }
}

// The digits are typed in degree mode, so turning radian mode on rewrites 30 as its radian value.
// The caret then goes to the start so SIN lands before the converted number, and stepDigits(-5)
// leaves ten digits to show. The converted angle is held to a finite number of digits, so the sine
// comes out just below 0.5 instead of exactly 0.5.
TEST(ScientificCalculatorScript, RadianSineOfTheConvertedAngle) {
    ScientificCalculator calculator{evaluateWithInterpreter};
    calculator.press(Key::Key3);
    calculator.press(Key::Key0);
    calculator.setRadian(true);  // 30 degrees become pi/6
    calculator.placeCaret(0);
    calculator.press(Key::Sin);
    calculator.stepDigits(-5);
    calculator.press(Key::Evaluate);
    // The long converted angle wraps the display onto several lines, so the lines are joined
    // before the result is searched for.
    std::string shown;
    for (const std::string& line : calculator.displayLines())
        shown += line;
    EXPECT_NE(shown.find(" = 0.4999999999"), std::string::npos) << shown;
}

// A result carries the mark (its note) exactly when what is shown is not the value: fraction
// digits cut for the display, the fraction of another radix, or digits the calculation
// dropped (a literal past 128 digits, a cut product, a division with a remainder).
TEST(ScientificCalculatorScript, AResultThatIsNotTheExactValueIsMarked) {
    // `why` holds the lines the note must begin with, in this order.
    struct MarkCase {
        std::vector<Key> keys;
        int radix;
        std::vector<std::string_view> why;  // empty: no mark
    };
    const std::string_view cut = shell_texts::kFractionCutNote;
    const std::string_view lost = shell_texts::kDigitsLostNote;
    // 1/4 and 2^10 are exact, so they carry no mark. 1/3 is cut for display and also loses digits
    // in a division with a remainder. 100! only loses digits past the 128th. In radix 16, 9/2 has
    // a fractional part that the radix writes differently, while 8/2 = 4 is whole and unmarked.
    const MarkCase cases[] = {
        {{Key::Key1, Key::Plus, Key::Key2, Key::Evaluate}, 10, {}},
        {{Key::Key1, Key::Divide, Key::Key4, Key::Evaluate}, 10, {}},
        {{Key::Key2, Key::Power, Key::Key1, Key::Key0, Key::Evaluate}, 10, {}},
        {{Key::Key1, Key::Divide, Key::Key3, Key::Evaluate}, 10, {cut, lost}},
        {{Key::Key1, Key::Key0, Key::Key0, Key::Factorial, Key::Evaluate}, 10, {lost}},
        {{Key::Key2, Key::Pi, Key::Evaluate}, 10, {cut, lost}},
        {{Key::Key9, Key::Divide, Key::Key2, Key::Evaluate}, 16, {shell_texts::kOtherRadixNote}},
        {{Key::Key8, Key::Divide, Key::Key2, Key::Evaluate}, 16, {}},
    };
    for (const MarkCase& c : cases) {
        ScientificCalculator calculator{evaluateWithInterpreter};
        calculator.setRadix(c.radix);
        for (Key key : c.keys)
            calculator.press(key);
        const std::optional<std::string> note = calculator.inexactNote();
        const std::string shown = calculator.displayText();
        if (c.why.empty()) {
            EXPECT_FALSE(note) << shown;
            continue;
        }
        // Each expected line ends with a newline, and only that prefix of the note is compared, so
        // the lines of held digits that follow do not matter.
        std::string why;
        for (std::string_view line : c.why)
            why.append(line).append("\n");
        // Fatal here, because the next check dereferences the optional.
        ASSERT_TRUE(note) << shown;
        EXPECT_EQ(note->substr(0, why.size()), why) << shown;
    }
}

// The mark's note and a copy give every digit held; the mark goes once the display changes.
TEST(ScientificCalculatorScript, TheMarkGivesTheHeldValueUntilTheDisplayChanges) {
    ScientificCalculator calculator{evaluateWithInterpreter};
    for (Key key : {Key::Key1, Key::Key0, Key::Key0, Key::Factorial, Key::Evaluate})
        calculator.press(key);
    // The copy holds every held digit, not the digits cut for the display.
    const std::string held = calculator.copiedResult();
    EXPECT_EQ(held.substr(0, 40), "9332621544394415268169923885626670049071");
    EXPECT_EQ(held.size(), 158u);  // 100! has 158 digits; those past the 128th read as 0
    const std::string note = calculator.inexactNote().value_or("");
    // The note lists the held digits in lines of 40, each between line ends; the first two such
    // lines are looked for.
    EXPECT_NE(note.find("\n" + held.substr(0, 40) + "\n" + held.substr(40, 40) + "\n"),
              std::string::npos)
        << note;

    // Any change to the display, here an operator key, drops the mark.
    calculator.press(Key::Plus);
    EXPECT_FALSE(calculator.inexactNote());
}

}  // namespace
}  // namespace numiko
