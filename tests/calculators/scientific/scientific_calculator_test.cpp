/*
 * Tests the calculator logic against FakeEvaluator, which answers preset results keyed by the
 * exact expression text and records every request it gets, including the program and radix. The
 * fixture builds one calculator around evaluator.function(). Helpers press keys, type UTF-8 text
 * through typeCharacter, evaluate plain digits from an empty display, push values into the data
 * list, and read what a shifted key inserts. Tests that need an untouched mode or shift state
 * build a fresh calculator from the same evaluator. The tests then compare the expression sent,
 * the display text and caret, captions and enabled keys, and the memory, history and data lists.
 */
#include "calculators/scientific/scientific_calculator.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "calculators/scientific/scientific_texts.h"
#include "tests/calculators/fake_evaluator.h"
#include "text/utf8_text.h"

namespace numiko {
namespace {

using Key = ScientificControl;

// After any failed evaluation, or a number the radix cannot hold, the display shows this whole
// string.
constexpr std::string_view kError = scientific_texts::kEvaluationError;

class ScientificCalculatorTest : public testing::Test {
  protected:
    void pressAll(std::initializer_list<Key> keys) {
        for (Key key : keys)
            calculator.press(key);
    }
    // The text is decoded into code points, so a multibyte character such as ⁿ reaches
    // typeCharacter as one character; characters the calculator refuses are dropped.
    void type(std::string_view text) {
        for (char32_t c : decodeUtf8(text))
            calculator.typeCharacter(c);
    }
    // Evaluates the digits with the answer given, from an empty display.
    void resultOf(const std::string& digits, const std::string& answer) {
        // A plain number's expression is the digits themselves, so the answer is keyed by them;
        // Clear first keeps anything else out of the expression.
        evaluator.answers[digits] = answer;
        calculator.press(Key::Clear);
        type(digits);
        calculator.press(Key::Evaluate);
    }
    // Data takes the trailing number into the data list and leaves the display empty, so each
    // value is typed from a clear display.
    void enterData(std::initializer_list<std::string_view> values) {
        for (std::string_view value : values) {
            type(value);
            calculator.press(Key::Data);
        }
    }
    // Shift is pressed again after the key so later presses are unshifted. The return value is
    // only what that shifted key put into an empty display.
    std::string shifted(Key key) {
        calculator.press(Key::Clear);
        calculator.press(Key::Shift);
        calculator.press(key);
        calculator.press(Key::Shift);
        return calculator.displayText();
    }

    // Members are built in declaration order, so the evaluator must stay above the calculator that
    // takes its function.
    FakeEvaluator evaluator;
    ScientificCalculator calculator{evaluator.function()};
};

// One key sequence, with the expression the program must contain and the evaluator's raw answer
// for it.
struct SequenceCase {
    std::vector<Key> keys;
    std::string expression;  // what the program evaluates
    std::string answer;      // the evaluator's value
    std::string shown;       // the display afterwards
};

// Labels become function calls, and adjacent factors get " * " between them. The raw answer is
// then trimmed for display: 1024. shows as 1024, and 6.28318530717958647692 keeps the default 15
// fraction digits, giving 6.283185307179586.
TEST_F(ScientificCalculatorTest, KeySequencesEvaluateAndShowTheResult) {
    const SequenceCase cases[] = {
        {{Key::Key2, Key::Power, Key::Key1, Key::Key0}, "pow(2,10)", "1024.", "2ⁿ10 = 1024"},
        {{Key::Sin, Key::Key3, Key::Key0}, "sin(30)", "0.5", "SIN30 = 0.5"},
        {{Key::Key5, Key::Factorial}, "fact(5)", "120.", "5! = 120"},
        {{Key::Key1, Key::Key00, Key::Percent}, "getpercent(100)", "1.", "100% = 1"},
        {{Key::Key2, Key::Pi}, "2 * getpi()", "6.28318530717958647692", "2π = 6.283185307179586"},
        {{Key::OpenParen, Key::Key1, Key::CloseParen, Key::OpenParen, Key::Key2, Key::CloseParen},
         "(1) * (2)",
         "2.",
         "(1)(2) = 2"},
        {{Key::Key5, Key::And, Key::Key3, Key::Or, Key::Key8},
         "5 & 3 | 8",
         "9.",
         "5 AND 3 OR 8 = 9"},
        {{Key::Cos, Key::Tan, Key::Key1, Key::Point, Key::Key5, Key::Multiply, Key::Key2,
          Key::Divide, Key::Key4, Key::Minus, Key::Key1},
         "cos(tan(1.5) * 2 / 4 - 1)",
         "-0.5",
         "COSTAN1.5*2/4-1 = -0.5"},
    };
    for (const SequenceCase& c : cases) {
        // The answers are replaced for each case, so a wrong expression finds no answer instead of
        // an earlier case's answer.
        evaluator.answers = {{c.expression, c.answer}};
        calculator.press(Key::Clear);
        for (Key key : c.keys)
            calculator.press(key);
        calculator.press(Key::Evaluate);
        EXPECT_EQ(evaluator.lastExpression(), c.expression);
        EXPECT_EQ(calculator.displayText(), c.shown) << c.expression;
        // The caret ends after the shown text and is counted in code points, so ⁿ and π count as
        // one each.
        EXPECT_EQ(calculator.caret(), static_cast<int>(decodeUtf8(c.shown).size()));
    }
}

TEST_F(ScientificCalculatorTest, RequestCarriesTheRadixAndTheResultTheDigits) {
    // 15 - 5 leaves ten fraction digits for the display.
    calculator.stepDigits(-5);
    evaluator.answers["1"] = "0.333333333333333333333";
    pressAll({Key::Key1, Key::Evaluate});
    ASSERT_EQ(evaluator.requests.size(), 1u);
    EXPECT_EQ(evaluator.requests[0].radix, 10);
    // The expression is wrapped in a float function that assigns it to a and returns it; the radix
    // travels beside the program and not inside it.
    EXPECT_EQ(evaluator.requests[0].program, "float result()\n{\nfloat a;\na = 1;\nreturn a;\n}\n");
    EXPECT_EQ(calculator.displayText(), "1 = 0.3333333333");  // ten digits, cut
}

TEST_F(ScientificCalculatorTest, RadianModeUsesTheRadianNames) {
    calculator.setRadian(true);  // empty display: only the mode changes
    EXPECT_EQ(calculator.displayText(), "");
    pressAll({Key::Sin, Key::Key3, Key::Key0, Key::Evaluate});
    EXPECT_EQ(evaluator.lastExpression(), "sin_r(30)");
}

// In radix 16 with shift on, Key4 to Key9 give A to F. The digits are sent as 0xAF4, and the
// decimal answer 2804 = 10·256 + 15·16 + 4 is written back in hex as AF4.
TEST_F(ScientificCalculatorTest, HexadecimalDigitsUnderShift) {
    calculator.setRadix(16);
    calculator.press(Key::Shift);
    EXPECT_EQ(calculator.keyCaption(Key::Key4), "A");
    EXPECT_EQ(calculator.keyCaption(Key::Key9), "F");
    EXPECT_EQ(calculator.keyCaption(Key::Key3), "3");
    pressAll({Key::Key4, Key::Key9});
    calculator.press(Key::Shift);
    pressAll({Key::Key4});
    EXPECT_EQ(calculator.displayText(), "AF4");
    evaluator.answers["0xAF4"] = "2804.";
    calculator.press(Key::Evaluate);
    EXPECT_EQ(evaluator.requests.back().radix, 16);
    EXPECT_EQ(calculator.displayText(), "AF4 = AF4");
}

// Radix 2 captions and enables only 0 and 1, and radix 8 only 0 to 7. Radix 16 shows plain digits
// until shift turns 4 to 9 into A to F.
TEST_F(ScientificCalculatorTest, DigitKeysFollowTheRadix) {
    struct Case {
        int radix;
        bool shift;
        std::string captions;  // keys 0 to 9, "_" for a blank caption
        std::string enabled;
    };
    const Case cases[] = {
        {10, false, "0123456789", "1111111111"}, {10, true, "0123456789", "1111111111"},
        {2, false, "01________", "1100000000"},  {8, true, "01234567__", "1111111100"},
        {16, false, "0123456789", "1111111111"}, {16, true, "0123ABCDEF", "1111111111"},
    };
    const Key digits[] = {Key::Key0, Key::Key1, Key::Key2, Key::Key3, Key::Key4,
                          Key::Key5, Key::Key6, Key::Key7, Key::Key8, Key::Key9};
    for (const Case& c : cases) {
        // A fresh calculator per case, so the shift from an earlier case cannot leak in.
        ScientificCalculator fresh{evaluator.function()};
        fresh.setRadix(c.radix);
        if (c.shift) fresh.press(Key::Shift);
        std::string captions, enabled;
        for (Key key : digits) {
            const std::string_view caption = fresh.keyCaption(key);
            captions += caption.empty() ? "_" : std::string(caption);
            enabled += fresh.keyEnabled(key) ? '1' : '0';
        }
        EXPECT_EQ(captions, c.captions) << c.radix << " " << c.shift;
        EXPECT_EQ(enabled, c.enabled) << c.radix << " " << c.shift;
    }
}

// Keys and typed characters are both refused in radix 2: Key1 and Key0 give "10", and of "1234"
// only the 1 is taken, giving 101.
TEST_F(ScientificCalculatorTest, DisabledDigitKeysInsertNothing) {
    calculator.setRadix(2);
    pressAll({Key::Key1, Key::Key2, Key::Key9, Key::Key0});
    type("1234");
    EXPECT_EQ(calculator.displayText(), "101");
}

// Both lists are read in the order of kShiftedKeys. A key with no second function, such as Sin,
// keeps its caption under shift, and a second Shift restores the normal captions.
TEST_F(ScientificCalculatorTest, ShiftSwapsThirteenCaptionsAndBack) {
    std::vector<std::string_view> normal;
    for (const ShiftedKey& key : kShiftedKeys)
        normal.push_back(calculator.keyCaption(key.id));
    EXPECT_EQ(normal, (std::vector<std::string_view>{"eⁿ", "10ⁿ", "pi(π)", "e", "And", "Or", "%",
                                                     "ppm", "Xor", "Lsft", "Rsft", "Not", "Mod"}));
    calculator.press(Key::Shift);
    std::vector<std::string_view> shifted;
    for (const ShiftedKey& key : kShiftedKeys)
        shifted.push_back(calculator.keyCaption(key.id));
    EXPECT_EQ(shifted,
              (std::vector<std::string_view>{"lbn", "S.p", "asin", "acos", "atan", "sinh", "cosh",
                                             "tanh", "Load", "D.V", "Sum", "Avg", "S.d"}));
    EXPECT_EQ(calculator.keyCaption(Key::Sin), "Sin");  // no second function
    calculator.press(Key::Shift);
    EXPECT_EQ(calculator.keyCaption(Key::Xor), "Xor");
}

// Each shifted key inserts its function's label into the empty display; keys with no second
// function insert as usual.
TEST_F(ScientificCalculatorTest, ShiftedKeysInsertTheirCodes) {
    struct Case {
        Key key;
        std::string shown;
    };
    const Case cases[] = {{Key::ExpPower, "LBN"}, {Key::Pi, "ASIN"}, {Key::E, "ACOS"},
                          {Key::And, "ATAN"},     {Key::Or, "SINH"}, {Key::Percent, "COSH"},
                          {Key::Ppm, "TANH"},     {Key::Sin, "SIN"}, {Key::Key5, "5"}};
    for (const Case& c : cases)
        EXPECT_EQ(shifted(c.key), c.shown);
}

// press returns a request for work the logic cannot finish alone. The data view (shifted
// ShiftLeft) asks for nothing while the data list is empty, and neither request changes the
// display.
TEST_F(ScientificCalculatorTest, KeysThatNeedADialogAskForIt) {
    EXPECT_EQ(calculator.press(Key::History), ScientificRequest::PickHistory);
    EXPECT_EQ(calculator.press(Key::Off), ScientificRequest::Close);
    calculator.press(Key::Shift);
    EXPECT_EQ(calculator.press(Key::Xor), ScientificRequest::LoadData);
    EXPECT_EQ(calculator.press(Key::ShiftLeft), ScientificRequest::None);  // no data to show
    calculator.data().add(BigNumber("1"));
    EXPECT_EQ(calculator.press(Key::ShiftLeft), ScientificRequest::ShowData);
    EXPECT_EQ(calculator.displayText(), "");
}

// SIN is three display characters but a single code. A caret placed at 1 or 2 inside it leaves
// SIN30 as it was after a 5 and a Backspace. At 3 the caret sits after the label: an insert moves
// it to 4, and Backspace removes the whole label and puts it at 0.
TEST_F(ScientificCalculatorTest, CaretInsideALabelIsNotValid) {
    pressAll({Key::Sin, Key::Key3, Key::Key0});
    for (int inside : {1, 2}) {
        calculator.placeCaret(inside);
        calculator.press(Key::Key5);
        calculator.press(Key::Backspace);
        EXPECT_EQ(calculator.displayText(), "SIN30") << inside;
    }
    calculator.placeCaret(3);  // between SIN and 3
    calculator.press(Key::Key5);
    EXPECT_EQ(calculator.displayText(), "SIN530");
    EXPECT_EQ(calculator.caret(), 4);
    calculator.placeCaret(3);
    calculator.press(Key::Backspace);  // the whole label goes
    EXPECT_EQ(calculator.displayText(), "530");
    EXPECT_EQ(calculator.caret(), 0);
}

// Ten SINs are 30 characters, so the first line holds nine SINs plus an S and the second holds IN.
// The 1 pressed at row 1, column 0 is not inserted, as the final lines hold a single 1. The 1
// pressed after nine SINs fits on the first line and pushes the tenth SIN whole onto the next.
TEST_F(ScientificCalculatorTest, DisplayBreaksIntoLinesOf28) {
    for (int i = 0; i < 10; ++i)
        calculator.press(Key::Sin);
    EXPECT_EQ(calculator.displayLines(),
              (std::vector<std::string>{"SINSINSINSINSINSINSINSINSINS", "IN"}));
    EXPECT_EQ(calculator.caret(), 32);          // 30 characters and one line end
    calculator.placeCaret(DisplayPoint{1, 0});  // inside the last SIN
    calculator.press(Key::Key1);
    EXPECT_EQ(calculator.displayLines().back(), "IN");
    calculator.placeCaret(DisplayPoint{0, 27});  // after nine SINs
    calculator.press(Key::Key1);
    EXPECT_EQ(calculator.displayLines(),
              (std::vector<std::string>{"SINSINSINSINSINSINSINSINSIN1", "SIN"}));
}

// The text is filled to one code below kMaxLength. Key00 needs two codes, so nothing at all is
// inserted. Sin is one code and fills the text exactly. After that, both 1 and shifted Pi are
// refused, and the last code stays the Sin's G.
TEST_F(ScientificCalculatorTest, InsertionPastTheLimitIsRefusedWhole) {
    type(std::string(CaretEditor::kMaxLength - 1, '1'));
    calculator.press(Key::Key00);  // two codes: one too many
    EXPECT_EQ(calculator.editor().codes().size(), CaretEditor::kMaxLength - 1);
    calculator.press(Key::Sin);
    EXPECT_EQ(calculator.editor().codes().size(), CaretEditor::kMaxLength);
    calculator.press(Key::Key1);
    calculator.press(Key::Shift);
    calculator.press(Key::Pi);
    EXPECT_EQ(calculator.editor().codes().size(), CaretEditor::kMaxLength);
    EXPECT_EQ(calculator.editor().codes().back(), U'G');
}

// The lone "+" cannot be evaluated, so the error replaces the display while the memory, the one
// history entry and the last result 7 stay.
TEST_F(ScientificCalculatorTest, FailedEvaluationShowsTheMessageAndKeepsTheLists) {
    resultOf("7", "7.");
    calculator.press(Key::MemoryStore);
    pressAll({Key::Clear, Key::Plus, Key::Evaluate});
    EXPECT_EQ(calculator.displayText(), kError);
    EXPECT_EQ(calculator.memory().count(), 1);
    EXPECT_EQ(calculator.history().entries().size(), 1u);
    EXPECT_EQ(calculator.lastResult(), "7");
    // The code string is the message: a second "=" fails again rather than evaluating it.
    calculator.press(Key::Evaluate);
    EXPECT_EQ(calculator.displayText(), kError);
}

// An exception thrown by the evaluator function is turned into the error display instead of
// leaving the calculator.
TEST_F(ScientificCalculatorTest, ThrowingEvaluatorIsAFailedEvaluation) {
    ScientificCalculator throwing{
        [](const EvaluationRequest&) -> EvaluationOutcome { throw std::runtime_error("x"); }};
    throwing.press(Key::Key1);
    throwing.press(Key::Evaluate);
    EXPECT_EQ(throwing.displayText(), kError);
}

// The display becomes only its trailing number in the new radix: 3+5 gives 5 = 101, 777 octal =
// 511 = 111111111. "(1)" has no trailing number and becomes 0, empty stays empty, and the caret
// ends after the text.
TEST_F(ScientificCalculatorTest, RadixChangeConvertsTheTrailingNumber) {
    struct Case {
        std::string typed;
        int from;
        int to;
        std::string shown;
    };
    const Case cases[] = {
        {"3+5", 10, 2, "101"}, {"255", 10, 16, "FF"},
        {"ff", 16, 10, "255"}, {"777", 8, 2, "111111111"},
        {"(1)", 10, 2, "0"},   {"12", 10, 10, "12"},
        {"", 10, 2, ""},
    };
    for (const Case& c : cases) {
        ScientificCalculator fresh{evaluator.function()};
        fresh.setRadix(c.from);
        for (char32_t ch : decodeUtf8(c.typed))
            fresh.typeCharacter(ch);
        fresh.setRadix(c.to);
        EXPECT_EQ(fresh.displayText(), c.shown) << c.typed << " " << c.to;
        EXPECT_EQ(fresh.radix(), c.to);
        EXPECT_EQ(fresh.caret(), static_cast<int>(c.shown.size()));
    }
}

TEST_F(ScientificCalculatorTest, RadianToggleConvertsTheTrailingNumber) {
    struct Case {
        std::string typed;
        bool on;
        std::string shown;
    };
    // 90.5·π/180 is about 1.5795; in "1+540", 540 = 360 + 180, so only π is left.
    const Case cases[] = {
        {"180", true, "3.141592653589793"},
        {"1+540", true, "3.141592653589793"},  // whole turns drop away
        {"90.5", true, "1.579522973054868"},
        {"0", true, "0"},
        {"3.141592653589793238462643383280", false, "180.000000000000000"},
    };
    for (const Case& c : cases) {
        ScientificCalculator fresh{evaluator.function()};
        // The reverse case starts in radian mode, so turning it off is a real change.
        if (!c.on) fresh.setRadian(true);
        for (char32_t ch : decodeUtf8(c.typed))
            fresh.typeCharacter(ch);
        fresh.setRadian(c.on);
        // Only the leading digits are compared, because the digits beyond them depend on the
        // conversion's precision.
        EXPECT_EQ(fresh.displayText().substr(0, c.shown.size()), c.shown) << c.typed;
        EXPECT_EQ(fresh.radian(), c.on);
    }
}

// With correction on, a value a hair below a whole number, 20 nines here, rounds to it, while
// 0.9999999 is left as a real value. With correction off the nines are cut to 15 digits, and
// negative values round the same way.
TEST_F(ScientificCalculatorTest, CorrectionRoundsAHairBelowAWholeNumber) {
    struct Case {
        std::string answer;
        bool correct;
        std::string result;
    };
    const Case cases[] = {
        {"0.99999999999999999999", false, "0.999999999999999"},
        {"0.99999999999999999999", true, "1"},
        {"2.99999999999999999999", true, "3"},
        {"0.9999999", true, "0.9999999"},  // not close enough: a real value
        {"2.5", true, "2.5"},
        {"-0.99999999999999999999", true, "-1"},
        {"-2", true, "-2"},  // a negative whole number stays itself
        {"-1.5", true, "-1.5"},
    };
    for (const Case& c : cases) {
        calculator.setCorrection(c.correct);
        resultOf("1", c.answer);
        EXPECT_EQ(calculator.lastResult(), c.result) << c.answer << " " << c.correct;
    }
}

// The count starts at 15 and is clamped to -1 through 250: 0 - 1 gives -1, -1 - 100 stays -1, 0 +
// 249 gives 249, and two more steps stop at 250.
TEST_F(ScientificCalculatorTest, DigitsToShowStayWithinRange) {
    struct Case {
        int delta;
        int digits;
    };
    const Case steps[] = {{-1, 14}, {-14, 0},   {-1, -1}, {-1, -1}, {-100, -1},
                          {1, 0},   {249, 249}, {1, 250}, {1, 250}, {1000, 250}};
    EXPECT_EQ(calculator.digitsToShow(), 15);
    for (const Case& step : steps) {
        calculator.stepDigits(step.delta);
        EXPECT_EQ(calculator.digitsToShow(), step.digits) << step.delta;
    }
}

// Of 22 stores the oldest, 1, is dropped, and newest(0) is the last stored. MemoryRemove drops the
// newest. recallMemory types the entry at the caret, and an index past the list inserts nothing.
TEST_F(ScientificCalculatorTest, MemoryKeepsTheNewest21) {
    calculator.press(Key::MemoryStore);  // no result yet: nothing to keep
    EXPECT_EQ(calculator.memory().count(), 0);
    for (int i = 1; i <= 22; ++i) {
        resultOf(std::to_string(i), std::to_string(i) + ".");
        calculator.press(Key::MemoryStore);
    }
    EXPECT_EQ(calculator.memory().count(), 21);
    EXPECT_EQ(calculator.memory().newest(0), "22");
    EXPECT_EQ(calculator.memory().newest(20), "2");
    calculator.press(Key::MemoryRemove);
    EXPECT_EQ(calculator.memory().newest(0), "21");
    calculator.press(Key::Clear);
    calculator.recallMemory(0);
    calculator.press(Key::Plus);
    calculator.recallMemory(1);
    calculator.recallMemory(99);  // no such entry
    EXPECT_EQ(calculator.displayText(), "21+20");
    calculator.press(Key::MemoryClear);
    EXPECT_EQ(calculator.memory().count(), 0);
}

// Entries are newest first; the 22nd evaluation pushes out the first.
TEST_F(ScientificCalculatorTest, HistoryKeepsTheNewest21Evaluations) {
    for (int i = 1; i <= 22; ++i)
        resultOf(std::to_string(i), std::to_string(i) + ".");
    const std::vector<HistoryEntry>& entries = calculator.history().entries();
    ASSERT_EQ(entries.size(), 21u);
    EXPECT_EQ(encodeUtf8(entries.front().codes), "22");
    EXPECT_EQ(encodeUtf8(entries.back().codes), "2");
}

// The entry keeps the internal codes (G for SIN) and the display text. Picking it puts the codes
// back, with the caret after the five shown characters.
TEST_F(ScientificCalculatorTest, HistoryEntryHoldsTheCodesAndPicksThemBack) {
    evaluator.answers["sin(30)"] = "0.5";
    pressAll({Key::Sin, Key::Key3, Key::Key0, Key::Evaluate});
    ASSERT_EQ(calculator.history().entries().size(), 1u);
    const HistoryEntry& entry = calculator.history().entries().front();
    EXPECT_EQ(encodeUtf8(entry.codes), "G30");
    EXPECT_EQ(entry.shown, "SIN30");
    calculator.pickHistory(entry.codes);
    EXPECT_EQ(calculator.displayText(), "SIN30");
    EXPECT_EQ(calculator.caret(), 5);
}

// Data adds the trailing number, so "3+4" adds 4. value(0) is the newest value, and a value typed
// in radix 16 is held in decimal, so ff is stored as 255.
TEST_F(ScientificCalculatorTest, DataKeyAddsTheTrailingNumber) {
    calculator.press(Key::Data);  // empty: nothing
    EXPECT_TRUE(calculator.data().empty());
    enterData({"12.5", "3+4"});
    EXPECT_EQ(calculator.displayText(), "");
    ASSERT_EQ(calculator.data().count(), 2);
    EXPECT_EQ(BigNumber::toText(calculator.data().value(0)), "4.");
    EXPECT_EQ(BigNumber::toText(calculator.data().value(1)), "12.5");
    calculator.setRadix(16);
    enterData({"ff"});
    EXPECT_EQ(BigNumber::toText(calculator.data().value(0)), "255.");
}

// Of 2, 4, 4, 4, 5, 5, 7 and 9, the sum is 40 and the mean is 5. The squared deviations add to 32,
// so the population deviation is √(32/8) = 2 and the sample deviation is √(32/7) ≈ 2.138.
TEST_F(ScientificCalculatorTest, StatisticsKeysInsertPositiveValues) {
    enterData({"2", "4", "4", "4", "5", "5", "7", "9"});
    struct Case {
        Key key;
        std::string shown;
    };
    const Case cases[] = {{Key::ShiftRight, "40"},
                          {Key::Not, "5"},
                          {Key::TenPower, "2"},
                          {Key::Mod, "2.138089935299395"}};
    for (const Case& c : cases)
        EXPECT_EQ(shifted(c.key), c.shown);
}

// With no data every statistic inserts nothing. With the single value 3 only the sum and mean are
// above zero.
TEST_F(ScientificCalculatorTest, StatisticsThatAreNotAboveZeroInsertNothing) {
    const Key all[] = {Key::ShiftRight, Key::Not, Key::Mod, Key::TenPower};
    for (Key key : all)
        EXPECT_EQ(shifted(key), "") << static_cast<int>(key);  // no data
    enterData({"3"});
    EXPECT_EQ(shifted(Key::ShiftRight), "3");
    EXPECT_EQ(shifted(Key::Mod), "");       // one value has no sample deviation
    EXPECT_EQ(shifted(Key::TenPower), "");  // and a population deviation of 0
}

// For -1 and 1, the squared deviations add to 2: √(2/2) = 1 and √(2/1) ≈ 1.414.
TEST_F(ScientificCalculatorTest, DeviationsAroundAZeroMean) {
    calculator.data().add(BigNumber("-1"));
    calculator.data().add(BigNumber("1"));
    EXPECT_EQ(shifted(Key::Not), "");  // the mean is 0
    EXPECT_EQ(shifted(Key::TenPower), "1");
    EXPECT_EQ(shifted(Key::Mod), "1.414213562373095");
}

// 10 + 20 = 30 is inserted as 1E in radix 16.
TEST_F(ScientificCalculatorTest, StatisticsFollowTheRadix) {
    enterData({"10", "20"});
    calculator.setRadix(16);
    EXPECT_EQ(shifted(Key::ShiftRight), "1E");
}

// ^ becomes the power label, and = evaluates. A letter is refused where it is not a digit of the
// radix; in radix 16 a and F are taken and shown in upper case.
TEST_F(ScientificCalculatorTest, KeyboardTypesDigitsOperatorsAndEvaluates) {
    evaluator.answers["pow(2,10) + fact(3) - getpercent(5) * (1) / 2"] = "1029.975";
    type("2^10+3!-5%*(1)/2");
    EXPECT_EQ(calculator.displayText(), "2ⁿ10+3!-5%*(1)/2");
    type("=");
    EXPECT_EQ(calculator.lastResult(), "1029.975");
    EXPECT_FALSE(calculator.typeCharacter(U'a'));  // not a digit in radix 10
    EXPECT_FALSE(calculator.typeCharacter(U'z'));
    calculator.setRadix(16);
    calculator.press(Key::Clear);
    type("1aF");
    EXPECT_EQ(calculator.displayText(), "1AF");
}

// 2^1024 and beyond has no digits in radix 2, 8 or 16: every way a number is written in such
// a radix shows the error, never the number's remainder.
TEST_F(ScientificCalculatorTest, NumbersBeyondTheRadixShowTheError) {
    // 10^330 is above 2^1024 ≈ 1.8·10^308, the limit these radices can write.
    const std::string big = "1" + std::string(330, '0');  // 10^330
    // Switching the radix of a number typed in.
    type(big);
    calculator.setRadix(2);
    EXPECT_EQ(calculator.displayText().substr(0, kError.size()), kError);
    EXPECT_EQ(calculator.radix(), 2);
    // A result in radix 16.
    calculator.setRadix(16);
    calculator.press(Key::Clear);
    type("1+1");
    calculator.press(Key::Evaluate);
    // The first evaluation reveals the exact expression sent for "1+1", so the fake can then
    // answer it with 10^330.
    const std::string sum = evaluator.lastExpression();
    evaluator.answers[sum] = big;
    type("1+1");
    calculator.press(Key::Evaluate);
    EXPECT_EQ(evaluator.lastExpression(), sum);
    EXPECT_EQ(calculator.displayText(), kError);
    // A value that fits is written whole.
    calculator.press(Key::Clear);
    // 2^128 in hex is a 1 followed by 128 / 4 = 32 zeros.
    evaluator.answers[sum] = "340282366920938463463374607431768211456";  // 2^128
    type("1+1");
    calculator.press(Key::Evaluate);
    EXPECT_EQ(calculator.editor().text(), "1+1 = 1" + std::string(32, '0'));
}

// A data file with a number the radix cannot hold adds nothing at all.
TEST_F(ScientificCalculatorTest, ADataFileBeyondTheRadixIsRefusedWhole) {
    // 1100 binary ones are above 2^1024, so the whole file is refused and its valid 101 is not
    // added either. The one value entered before stays.
    const std::string path =
        (std::filesystem::temp_directory_path() / "numiko_scientific_radix_data.txt").string();
    std::ofstream(path) << "101\n" << std::string(1100, '1') << "\n";
    enterData({"1"});
    calculator.setRadix(2);
    EXPECT_FALSE(calculator.loadDataFile(path));
    std::filesystem::remove(path);
    EXPECT_EQ(calculator.data().count(), 1);
}

}  // namespace
}  // namespace numiko
