/*
 * Replays key sequences on the general calculator against a fake evaluator whose answers each test
 * sets, then compares the display text, caret, last expression sent to the evaluator and last
 * result. The display joins 23-character lines with CR LF, so each break before the caret adds two
 * to its position. Separate tests cover the 2048-character limit, a throwing evaluator, the
 * six-slot memory, pasted text and the keyboard-to-key mapping.
 */
#include "calculators/basic/general_calculator.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "calculators/basic/general_texts.h"
#include "tests/calculators/fake_evaluator.h"

namespace numiko {
namespace {

using Key = GeneralControl;

// Held as a std::string so the cases can append to it with +, as in the message followed by
// "123\r\n4".
const std::string kError(general_texts::kEvaluationError);

std::string ones(int count) {
    return std::string(static_cast<std::size_t>(count), '1');
}

// ====== Key sequences and what the display shows after them ======

struct Press {  // a key pressed several times
    Key key;
    int times;
};
struct At {  // the caret placed at a display position
    int position;
};
struct Typed {  // characters typed on the keyboard
    std::u32string_view text;
};
using Step = std::variant<Key, Press, At, Typed>;

struct SequenceCase {
    std::string name;
    std::vector<Step> steps;
    std::string display;                              // displayText(): the lines joined by CR LF
    int caret;                                        // display position
    std::map<std::string, std::string> answers = {};  // what the evaluator knows
    std::string evaluated = {};                       // the expression the last "=" sent, if any
    std::string result = {};                          // lastResult()
    std::optional<DisplayPoint> point = {};
};

void PrintTo(const SequenceCase& c, std::ostream* os) {
    *os << c.name;
}

class GeneralKeySequence : public testing::TestWithParam<SequenceCase> {
  protected:
    // Applies one step by the alternative it holds; a typed character the calculator refuses fails
    // the test, reporting its code point.
    void run(const Step& step) {
        if (const Key* key = std::get_if<Key>(&step)) calculator.press(*key);
        if (const Press* press = std::get_if<Press>(&step)) {
            for (int i = 0; i < press->times; ++i)
                calculator.press(press->key);
        }
        if (const At* at = std::get_if<At>(&step)) calculator.placeCaret(at->position);
        if (const Typed* typed = std::get_if<Typed>(&step)) {
            for (char32_t c : typed->text)
                EXPECT_TRUE(calculator.typeCharacter(c)) << static_cast<int>(c);
        }
    }

    // Declared before the calculator, since members are built in declaration order and the
    // calculator takes the evaluator's function when it is built.
    FakeEvaluator evaluator;
    GeneralCalculator calculator{evaluator.function()};
};

TEST_P(GeneralKeySequence, ShowsTheDisplay) {
    const SequenceCase& c = GetParam();
    // The answers go in before any step, so an "=" inside the steps already finds them.
    for (const auto& [expression, value] : c.answers)
        evaluator.answers[expression] = value;
    for (const Step& step : c.steps)
        run(step);
    EXPECT_EQ(calculator.displayText(), c.display);
    EXPECT_EQ(calculator.caret(), c.caret);
    EXPECT_EQ(evaluator.lastExpression(), c.evaluated);
    EXPECT_EQ(calculator.lastResult(), c.result);
    if (c.point) {
        EXPECT_EQ(calculator.caretPoint().line, c.point->line);
        EXPECT_EQ(calculator.caretPoint().column, c.point->column);
    }
}

// Cases ending in "=": the fake's answer "3." shows as 3 and twenty decimals of 10 / 3 show cut to
// four, appended as " = result" after the whole text, with the caret at the end, 9 for "1 + 2 =
// 3".
std::vector<SequenceCase> evaluationCases() {
    // A second "=" sends "1 + 2 = 3", which the fake does not know, so the message replaces the
    // display while lastResult stays 3. After the 20-character message from an "=" on empty text,
    // "123" fills the 23-character line, so "4" starts the next and the caret is at 20 + 4 + 2 =
    // 26. An expression at the length limit leaves no room for " = 5", so the result replaces it.
    return {
        {.name = "OnePlusTwo",
         .steps = {Key::Key1, Key::Plus, Key::Key2, Key::Evaluate},
         .display = "1 + 2 = 3",
         .caret = 9,
         .answers = {{"1 + 2", "3."}},
         .evaluated = "1 + 2",
         .result = "3"},
        {.name = "TypedCharactersPressTheKeys",
         .steps = {Typed{U"1+2="}},
         .display = "1 + 2 = 3",
         .caret = 9,
         .answers = {{"1 + 2", "3."}},
         .evaluated = "1 + 2",
         .result = "3"},
        {.name = "TenDividedByThreeShowsFourDigitsCut",
         .steps = {Key::Key1, Key::Key0, Key::Divide, Key::Key3, Key::Evaluate},
         .display = "10 / 3 = 3.3333",
         .caret = 15,
         .answers = {{"10 / 3", "3.33333333333333333333"}},
         .evaluated = "10 / 3",
         .result = "3.3333"},
        // The whole text goes, and the result is appended at its end, wherever the caret is.
        {.name = "EvaluatesTheWholeTextWhateverTheCaret",
         .steps = {Key::Key1, Key::Plus, Key::Key2, At{1}, Key::Evaluate},
         .display = "1 + 2 = 3",
         .caret = 9,
         .answers = {{"1 + 2", "3."}},
         .evaluated = "1 + 2",
         .result = "3"},
        {.name = "EvaluatingAnEvaluatedTextAgainReportsTheError",
         .steps = {Key::Key1, Key::Plus, Key::Key2, Key::Evaluate, Key::Evaluate},
         .display = kError,
         .caret = 20,  // after the message's 20 characters
         .answers = {{"1 + 2", "3."}},
         .evaluated = "1 + 2 = 3",
         .result = "3"},
        {.name = "KeysAfterTheErrorBreakLinesByCharacterNotByte",
         .steps = {Key::Evaluate, Key::Key1, Key::Key2, Key::Key3, Key::Key4},
         .display = kError + "123\r\n4",
         .caret = 26,
         .evaluated = ""},
        {.name = "ResultNearTheLimitReplacesTheExpression",
         .steps = {Press{Key::Key1, GeneralCalculator::kMaxExpressionLength}, Key::Evaluate},
         .display = "5",
         .caret = 1,
         .answers = {{ones(GeneralCalculator::kMaxExpressionLength), "5."}},
         .evaluated = ones(GeneralCalculator::kMaxExpressionLength),
         .result = "5"},
    };
}

std::vector<SequenceCase> editingCases() {
    // Positions 23 and 25 both stand before index 23, so a 5 typed at either becomes the first
    // character of line two, caret 26. Backspace at 25 removes the 23rd one and the 2 after the
    // break moves up to refill the line, caret 22. A caret past the end, even by one, or before
    // the start makes keys and Backspace do nothing and keeps its position.
    return {
        {.name = "TwentyFourthCharacterStartsASecondLine",
         .steps = {Press{Key::Key1, 24}},
         .display = ones(23) + "\r\n1",
         .caret = 26,
         .point = DisplayPoint{1, 1}},
        {.name = "AFullLineEndsWithALineBreakAndTheCaretBelowIt",
         .steps = {Press{Key::Key1, 23}},
         .display = ones(23) + "\r\n",
         .caret = 25,
         .point = DisplayPoint{1, 0}},
        // Both sides of a line break stand before the same character.
        {.name = "InsertBeforeALineBreak",
         .steps = {Press{Key::Key1, 30}, At{23}, Key::Key5},
         .display = ones(23) + "\r\n5" + ones(7),
         .caret = 26},
        {.name = "InsertAfterALineBreak",
         .steps = {Press{Key::Key1, 30}, At{25}, Key::Key5},
         .display = ones(23) + "\r\n5" + ones(7),
         .caret = 26},
        {.name = "BackspaceAtTheEnd",
         .steps = {Key::Key1, Key::Key2, Key::Key3, Key::Backspace},
         .display = "12",
         .caret = 2},
        {.name = "BackspaceBeforeTheCaret",
         .steps = {Key::Key1, Key::Key2, Key::Key3, Key::Backspace, At{1}, Key::Backspace},
         .display = "2",
         .caret = 0},
        {.name = "BackspaceAtTheStartRemovesNothing",
         .steps = {Key::Key1, Key::Key2, At{0}, Key::Backspace},
         .display = "12",
         .caret = 0},
        {.name = "BackspaceAcrossALineBreak",
         .steps = {Press{Key::Key1, 23}, Key::Key2, At{25}, Key::Backspace},
         .display = ones(22) + "2\r\n",  // still 23 characters: a full line
         .caret = 22},
        // A caret outside the text edits nothing, and stays where it was put.
        {.name = "CaretAfterTheEndIgnoresKeys",
         .steps = {Key::Key1, Key::Key2, At{3}, Key::Key9, Key::Backspace},
         .display = "12",
         .caret = 3},
        {.name = "CaretFarAfterTheEndIgnoresKeys",
         .steps = {Key::Key1, Key::Key2, At{40}, Key::Key9, Key::Backspace},
         .display = "12",
         .caret = 40},
        {.name = "CaretBeforeTheStartIgnoresKeys",
         .steps = {Key::Key1, Key::Key2, At{-1}, Key::Key9, Key::Backspace},
         .display = "12",
         .caret = -1},
        {.name = "ClearEmptiesTheExpression",
         .steps = {Key::Key1, Key::Plus, Key::Clear},
         .display = "",
         .caret = 0},
    };
}

// Each case's name becomes its test name, so names must be unique and made of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Evaluation, GeneralKeySequence, testing::ValuesIn(evaluationCases()),
                         [](const auto& info) { return info.param.name; });
INSTANTIATE_TEST_SUITE_P(Editing, GeneralKeySequence, testing::ValuesIn(editingCases()),
                         [](const auto& info) { return info.param.name; });

// ====== Keys, failures and limits ======

class GeneralCalculatorTest : public testing::Test {
  protected:
    void pressAll(std::initializer_list<Key> keys) {
        for (Key key : keys)
            calculator.press(key);
    }
    void pressTimes(Key key, int times) {
        for (int i = 0; i < times; ++i)
            calculator.press(key);
    }
    // Evaluates "n" with an answer of "n.": a quick way to get a result for the memory.
    void resultOf(const std::string& digits) {
        evaluator.answers[digits] = digits + ".";
        // Clearing first makes the digits the whole expression, so "=" sends exactly the text the
        // answer was stored under.
        calculator.press(Key::Clear);
        for (char c : digits)
            calculator.press(*generalKeyForTypedText(std::string(1, c)));
        calculator.press(Key::Evaluate);
    }
    // Joins every slot's caption with "|" after each, empty slots giving empty captions, so six
    // empty slots read "||||||".
    std::string slots() const {
        std::string text;
        for (int i = 0; i < calculator.memory().capacity(); ++i)
            text += calculator.memory().caption(i) + "|";
        return text;
    }

    FakeEvaluator evaluator;
    GeneralCalculator calculator{evaluator.function()};
};

// Presses each keypad key whose action is Insert, in keypad order: digit keys add their digits, 00
// adds two zeros, and operators and parentheses add three characters with a space on each side.
TEST_F(GeneralCalculatorTest, EveryInputKeyInsertsItsText) {
    for (const KeyDef& key : kGeneralKeypad) {
        if (key.action == KeyAction::Insert) calculator.press(static_cast<GeneralControl>(key.id));
    }
    EXPECT_EQ(calculator.expression(), "000123456789. +  -  *  /  (  ) ");
}

// press returns true only for Off, checked over every key of the keypad; the caption names any key
// that fails.
TEST_F(GeneralCalculatorTest, OnlyOffCloses) {
    for (const KeyDef& key : kGeneralKeypad)
        EXPECT_EQ(calculator.press(static_cast<Key>(key.id)), key.id == static_cast<int>(Key::Off))
            << key.caption;
}

// A letter, a space, a newline and a percent sign map to no key, so typeCharacter returns false
// and inserts nothing.
TEST_F(GeneralCalculatorTest, CharactersThatAreNoKeyAreRefused) {
    for (char32_t c : std::u32string_view(U"a \n%"))
        EXPECT_FALSE(calculator.typeCharacter(c)) << static_cast<int>(c);
    EXPECT_EQ(calculator.expression(), "");
}

// An exception thrown by the evaluator ends as the error message on the display, as a failed
// outcome would.
TEST_F(GeneralCalculatorTest, AnEvaluatorThatThrowsIsAFailedEvaluation) {
    GeneralCalculator failing{[](const EvaluationRequest&) -> EvaluationOutcome {
        throw std::runtime_error("out of memory");
    }};
    failing.press(Key::Key1);
    failing.press(Key::Evaluate);
    EXPECT_EQ(failing.displayText(), kError);
}

// With 2046 characters, " + " would make 2049 and is refused, leaving text and caret unchanged; 00
// brings it to exactly 2048, after which even one digit is refused.
TEST_F(GeneralCalculatorTest, InsertionThatWouldPassTheLimitIsRefusedWhole) {
    pressTimes(Key::Key1, GeneralCalculator::kMaxExpressionLength - 2);
    const int caret = calculator.caret();
    calculator.press(Key::Plus);  // three characters: one too many
    EXPECT_EQ(calculator.expression().size(), 2046u);
    EXPECT_EQ(calculator.caret(), caret);
    calculator.press(Key::Key00);
    EXPECT_EQ(calculator.expression().size(), 2048u);
    calculator.press(Key::Key1);
    EXPECT_EQ(calculator.expression().size(), 2048u);
}

// ====== The memory ======

TEST_F(GeneralCalculatorTest, ErrorReplacesTheExpressionAndKeepsTheMemory) {
    // An "=" on "1 + " fails: the message replaces the display and the caret goes after it, but
    // the stored 7 and the last result stay.
    resultOf("7");
    calculator.press(Key::MemoryStore);
    pressAll({Key::Clear, Key::Key1, Key::Plus, Key::Evaluate});
    EXPECT_EQ(calculator.displayText(), kError);
    EXPECT_EQ(calculator.caret(), 20);  // after the message's 20 characters
    EXPECT_EQ(calculator.lastResult(), "7");
    EXPECT_EQ(slots(), "7||||||");
}

// Six stores fill the six slots in order; a seventh drops the oldest, moving the rest toward the
// first slot, and the count stays 6.
TEST_F(GeneralCalculatorTest, SixSlotsFirstInFirstOut) {
    for (const char* value : {"1", "2", "3", "4", "5", "6"}) {
        resultOf(value);
        calculator.press(Key::MemoryStore);
    }
    EXPECT_EQ(slots(), "1|2|3|4|5|6|");
    resultOf("7");
    calculator.press(Key::MemoryStore);
    EXPECT_EQ(slots(), "2|3|4|5|6|7|");
    EXPECT_EQ(calculator.memory().count(), 6);
}

// MemoryRemove takes the most recently stored value, 3, so the next store lands after 2;
// MemoryClear empties every slot, and a remove on empty memory leaves the count at 0.
TEST_F(GeneralCalculatorTest, MemoryMinusRemovesTheLatestAndMcClearsAll) {
    for (const char* value : {"1", "2", "3"}) {
        resultOf(value);
        calculator.press(Key::MemoryStore);
    }
    calculator.press(Key::MemoryRemove);
    EXPECT_EQ(slots(), "1|2|||||");
    resultOf("9");
    calculator.press(Key::MemoryStore);
    EXPECT_EQ(slots(), "1|2|9||||");
    calculator.press(Key::MemoryClear);
    EXPECT_EQ(slots(), "||||||");
    EXPECT_EQ(calculator.memory().count(), 0);
    calculator.press(Key::MemoryRemove);  // nothing left: nothing happens
    EXPECT_EQ(calculator.memory().count(), 0);
}

TEST_F(GeneralCalculatorTest, MemoryPlusBeforeAnyResultStoresNothing) {
    calculator.press(Key::MemoryStore);
    EXPECT_EQ(calculator.memory().count(), 0);
}

// Slot1 inserts "42" at caret 1 of "1 + 2", giving "142 + 2" with the caret after it at 3; the
// empty slots 2 and 6 leave text and caret unchanged.
TEST_F(GeneralCalculatorTest, SlotRecallInsertsAtTheCaretAndEmptySlotDoesNothing) {
    resultOf("42");
    calculator.press(Key::MemoryStore);
    pressAll({Key::Clear, Key::Key1, Key::Plus, Key::Key2});
    calculator.placeCaret(1);
    calculator.press(Key::Slot1);
    EXPECT_EQ(calculator.expression(), "142 + 2");
    EXPECT_EQ(calculator.caret(), 3);
    calculator.press(Key::Slot2);
    calculator.press(Key::Slot6);
    EXPECT_EQ(calculator.expression(), "142 + 2");
    EXPECT_EQ(calculator.caret(), 3);
}

// ====== Pasted text ======

struct PasteCase {
    const char* pasted;
    const char* expression;  // after "9" and the paste
};

void PrintTo(const PasteCase& c, std::ostream* os) {
    *os << '"' << c.pasted << '"';
}

class PastedText : public testing::TestWithParam<PasteCase> {};

TEST_P(PastedText, IsTypedKeyByKeyOrRefusedWhole) {
    GeneralCalculator calculator{fakeEvaluator()};
    calculator.press(Key::Key9);
    calculator.typeText(GetParam().pasted);
    EXPECT_EQ(calculator.expression(), GetParam().expression);
}

// Spaces and a trailing newline are skipped and ÷ is taken as the divide key, but a paste holding
// "=" or any character with no key, such as e or other letters, is refused whole, leaving "9".
INSTANTIATE_TEST_SUITE_P(Clipboard, PastedText,
                         testing::Values(PasteCase{"12 ÷ (3+1)", "912 /  ( 3 + 1 ) "},
                                         PasteCase{"1 + 2\n", "91 + 2"}, PasteCase{"1e5", "9"},
                                         PasteCase{"2+abc", "9"}, PasteCase{"1 + 2 = 3", "9"},
                                         PasteCase{"에러", "9"}));

TEST(GeneralPastedText, TooLongForTheLimitIsRefusedWhole) {
    GeneralCalculator calculator{fakeEvaluator()};
    // 2044 ones leave room for four characters: "2+3" would become "2 + 3", five, and is refused
    // whole, while "2+" becomes "2 + ", four, and fits exactly.
    for (int i = 0; i < GeneralCalculator::kMaxExpressionLength - 4; ++i)
        calculator.press(Key::Key1);
    calculator.typeText("2+3");  // five characters once typed
    EXPECT_EQ(calculator.expression(), ones(2044));
    calculator.typeText("2+");
    EXPECT_EQ(calculator.expression(), ones(2044) + "2 + ");
}

// ====== Typed characters ======

struct TypedCase {
    const char* text;
    std::optional<GeneralControl> key;
};

void PrintTo(const TypedCase& c, std::ostream* os) {
    *os << '"' << c.text << '"';
}

class TypedText : public testing::TestWithParam<TypedCase> {};

TEST_P(TypedText, MapsToTheCalculatorKey) {
    // Only a single character maps to a key, "x" as well as "*" to Multiply; "00" maps to nothing
    // even though a 00 key exists.
    EXPECT_EQ(generalKeyForTypedText(GetParam().text), GetParam().key);
}

INSTANTIATE_TEST_SUITE_P(
    Keyboard, TypedText,
    testing::Values(TypedCase{"0", Key::Key0}, TypedCase{"7", Key::Key7},
                    TypedCase{".", Key::Point}, TypedCase{"+", Key::Plus},
                    TypedCase{"-", Key::Minus}, TypedCase{"*", Key::Multiply},
                    TypedCase{"x", Key::Multiply}, TypedCase{"/", Key::Divide},
                    TypedCase{"(", Key::OpenParen}, TypedCase{")", Key::CloseParen},
                    TypedCase{"=", Key::Evaluate}, TypedCase{"a", std::nullopt},
                    TypedCase{"00", std::nullopt}, TypedCase{"", std::nullopt}));

}  // namespace
}  // namespace numiko
