// The scientific calculator's programs read by the real interpreter.
#include <gtest/gtest.h>

#include "calculators/scientific/scientific_calculator.h"
#include "calculators/scientific/scientific_texts.h"
#include "shell/script_evaluation.h"
#include "text/utf8_text.h"

namespace numiko {
namespace {

using Key = ScientificControl;

struct Case {
    std::vector<Key> keys;
    int radix;
    bool radian;
    std::string shown;
};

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
    for (const Case& c : cases) {
        ScientificCalculator calculator{evaluateWithInterpreter};
        calculator.setRadix(c.radix);
        calculator.setRadian(c.radian);
        for (Key key : c.keys)
            calculator.press(key);
        EXPECT_EQ(calculator.displayText(), c.shown);
    }
}

TEST(ScientificCalculatorScript, RadianSineOfTheConvertedAngle) {
    ScientificCalculator calculator{evaluateWithInterpreter};
    calculator.press(Key::Key3);
    calculator.press(Key::Key0);
    calculator.setRadian(true);  // 30 degrees become pi/6
    calculator.placeCaret(0);
    calculator.press(Key::Sin);
    calculator.stepDigits(-5);
    calculator.press(Key::Evaluate);
    std::string shown;
    for (const std::string& line : calculator.displayLines())
        shown += line;
    EXPECT_NE(shown.find(" = 0.4999999999"), std::string::npos) << shown;
}

}  // namespace
}  // namespace numiko
