#include "calculators/basic/general_calculator.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>

#include "calculators/basic/general_texts.h"
#include "tests/calculators/basic/fake_evaluator.h"

namespace numiko {
namespace {

using Key = GeneralControl;

constexpr std::string_view kError = general_texts::kEvaluationError;

// Stands in for the interpreter: answers the expressions it was told about, and reports an
// error for any other one, as the interpreter does for text it cannot read.
class FakeEvaluator {
  public:
    std::map<std::string, std::string, std::less<>> answers;
    std::string lastExpression;

    Evaluator function() {
        return [this](const EvaluationRequest& request) {
            lastExpression = expressionIn(request);
            const auto found = answers.find(lastExpression);
            if (found == answers.end()) return EvaluationOutcome::failure(3, "; 문법");
            return EvaluationOutcome::of(BigNumber(found->second), request);
        };
    }
};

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
        calculator.press(Key::Clear);
        for (char c : digits)
            calculator.press(*generalKeyForTypedText(std::string(1, c)));
        calculator.press(Key::Evaluate);
    }
    std::string slots() const {
        std::string text;
        for (int i = 0; i < calculator.memory().capacity(); ++i)
            text += calculator.memory().caption(i) + "|";
        return text;
    }

    FakeEvaluator evaluator;
    GeneralCalculator calculator{evaluator.function()};
};

TEST_F(GeneralCalculatorTest, OnePlusTwo) {
    evaluator.answers["1 + 2"] = "3.";
    pressAll({Key::Key1, Key::Plus, Key::Key2, Key::Evaluate});
    EXPECT_EQ(evaluator.lastExpression, "1 + 2");
    EXPECT_EQ(calculator.displayText(), "1 + 2 = 3");
    EXPECT_EQ(calculator.lastResult(), "3");
    EXPECT_EQ(calculator.caret(), 9);
}

TEST_F(GeneralCalculatorTest, TenDividedByThreeShowsFourDigitsCut) {
    evaluator.answers["10 / 3"] = "3.33333333333333333333";
    pressAll({Key::Key1, Key::Key0, Key::Divide, Key::Key3, Key::Evaluate});
    EXPECT_EQ(calculator.displayText(), "10 / 3 = 3.3333");
}

TEST_F(GeneralCalculatorTest, EveryInputKeyInsertsItsText) {
    for (const KeyDef& key : kGeneralKeypad) {
        if (key.action == KeyAction::Insert) calculator.press(static_cast<GeneralControl>(key.id));
    }
    EXPECT_EQ(calculator.expression(), "000123456789. +  -  *  /  (  ) ");
}

TEST_F(GeneralCalculatorTest, EvaluatesTheWholeTextWhateverTheCaret) {
    pressAll({Key::Key1, Key::Plus, Key::Key2});
    calculator.placeCaret(1);
    calculator.press(Key::Evaluate);
    EXPECT_EQ(evaluator.lastExpression, "1 + 2");
}

TEST_F(GeneralCalculatorTest, ErrorReplacesTheExpressionAndKeepsTheMemory) {
    resultOf("7");
    calculator.press(Key::MemoryStore);
    pressAll({Key::Clear, Key::Key1, Key::Plus, Key::Evaluate});
    EXPECT_EQ(calculator.displayText(), kError);
    EXPECT_EQ(calculator.caret(), 20);  // after the message's 20 characters
    EXPECT_EQ(calculator.lastResult(), "7");
    EXPECT_EQ(slots(), "7||||||");
}

TEST_F(GeneralCalculatorTest, EvaluatingAnEvaluatedTextAgainReportsTheError) {
    evaluator.answers["1 + 2"] = "3.";
    pressAll({Key::Key1, Key::Plus, Key::Key2, Key::Evaluate, Key::Evaluate});
    EXPECT_EQ(evaluator.lastExpression, "1 + 2 = 3");
    EXPECT_EQ(calculator.displayText(), kError);
}

TEST_F(GeneralCalculatorTest, AnEvaluatorThatThrowsIsAFailedEvaluation) {
    GeneralCalculator failing{[](const EvaluationRequest&) -> EvaluationOutcome {
        throw std::runtime_error("out of memory");
    }};
    failing.press(Key::Key1);
    failing.press(Key::Evaluate);
    EXPECT_EQ(failing.displayText(), kError);
}

TEST_F(GeneralCalculatorTest, KeysAfterTheErrorBreakLinesByCharacterNotByte) {
    pressAll({Key::Evaluate, Key::Key1, Key::Key2, Key::Key3, Key::Key4});
    const auto lines = calculator.displayLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], std::string(kError) + "123");
    EXPECT_EQ(lines[1], "4");
}

TEST_F(GeneralCalculatorTest, ClearEmptiesTheExpressionAndOffCloses) {
    pressAll({Key::Key1, Key::Plus});
    EXPECT_FALSE(calculator.press(Key::Clear));
    EXPECT_EQ(calculator.displayText(), "");
    EXPECT_EQ(calculator.caret(), 0);
    EXPECT_TRUE(calculator.press(Key::Off));
}

// The memory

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

// Editing at the caret

TEST_F(GeneralCalculatorTest, TwentyFourthCharacterStartsASecondLine) {
    pressTimes(Key::Key1, 24);
    EXPECT_EQ(calculator.displayText(), std::string(23, '1') + "\r\n1");
    EXPECT_EQ(calculator.caret(), 26);
    EXPECT_EQ(calculator.caretPoint().line, 1);
    EXPECT_EQ(calculator.caretPoint().column, 1);
}

TEST_F(GeneralCalculatorTest, AFullLineEndsWithALineBreakAndTheCaretBelowIt) {
    pressTimes(Key::Key1, 23);
    EXPECT_EQ(calculator.displayLines(), (std::vector<std::string>{std::string(23, '1'), ""}));
    EXPECT_EQ(calculator.caret(), 25);
}

TEST_F(GeneralCalculatorTest, BothSidesOfALineBreakInsertAtTheSameIndex) {
    for (int caret : {23, 25}) {
        calculator.press(Key::Clear);
        pressTimes(Key::Key1, 30);
        calculator.placeCaret(caret);
        calculator.press(Key::Key5);
        EXPECT_EQ(calculator.expression(), std::string(23, '1') + "5" + std::string(7, '1'))
            << "caret " << caret;
        EXPECT_EQ(calculator.caret(), 26) << "caret " << caret;
    }
}

TEST_F(GeneralCalculatorTest, BackspaceDeletesBeforeTheCaret) {
    pressAll({Key::Key1, Key::Key2, Key::Key3});
    calculator.press(Key::Backspace);
    EXPECT_EQ(calculator.expression(), "12");
    calculator.placeCaret(1);
    calculator.press(Key::Backspace);
    EXPECT_EQ(calculator.expression(), "2");
    EXPECT_EQ(calculator.caret(), 0);
}

TEST_F(GeneralCalculatorTest, BackspaceAtTheStartRemovesNothing) {
    pressAll({Key::Key1, Key::Key2});
    calculator.placeCaret(0);
    calculator.press(Key::Backspace);
    EXPECT_EQ(calculator.expression(), "12");
    EXPECT_EQ(calculator.caret(), 0);
}

TEST_F(GeneralCalculatorTest, BackspaceAcrossALineBreak) {
    pressTimes(Key::Key1, 23);
    calculator.press(Key::Key2);
    calculator.placeCaret(25);  // start of the second line, after the 23rd character
    calculator.press(Key::Backspace);
    EXPECT_EQ(calculator.expression(), std::string(22, '1') + "2");
    EXPECT_EQ(calculator.caret(), 22);
}

TEST_F(GeneralCalculatorTest, KeysWithTheCaretOutsideTheTextAreIgnored) {
    pressAll({Key::Key1, Key::Key2});
    for (int caret : {3, 40, -1}) {
        calculator.placeCaret(caret);
        calculator.press(Key::Key9);
        calculator.press(Key::Backspace);
        EXPECT_EQ(calculator.expression(), "12") << "caret " << caret;
    }
}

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

TEST_F(GeneralCalculatorTest, ResultNearTheLimitReplacesTheExpression) {
    pressTimes(Key::Key1, GeneralCalculator::kMaxExpressionLength);
    evaluator.answers[calculator.expression()] = "5.";
    calculator.press(Key::Evaluate);
    EXPECT_EQ(calculator.expression(), "5");
    EXPECT_EQ(calculator.lastResult(), "5");
}

TEST_F(GeneralCalculatorTest, PastedTextIsTypedKeyByKey) {
    calculator.typeText("12 ÷ (3+1)");
    EXPECT_EQ(calculator.expression(), "12 /  ( 3 + 1 ) ");
    calculator.press(Key::Clear);
    calculator.typeText("1 + 2\n");
    EXPECT_EQ(calculator.expression(), "1 + 2");
}

TEST_F(GeneralCalculatorTest, PastedTextWithOtherCharactersIsRefusedWhole) {
    calculator.press(Key::Key9);
    for (const char* pasted : {"1e5", "2+abc", "1 + 2 = 3", "에러"}) {
        calculator.typeText(pasted);
        EXPECT_EQ(calculator.expression(), "9") << pasted;
    }
}

TEST_F(GeneralCalculatorTest, PastedTextTooLongForTheLimitIsRefusedWhole) {
    pressTimes(Key::Key1, GeneralCalculator::kMaxExpressionLength - 4);
    calculator.typeText("2+3");  // five characters once typed
    EXPECT_EQ(calculator.expression(), std::string(2044, '1'));
    calculator.typeText("2+");
    EXPECT_EQ(calculator.expression(), std::string(2044, '1') + "2 + ");
}

struct TypedCase {
    const char* text;
    std::optional<GeneralControl> key;
};

void PrintTo(const TypedCase& c, std::ostream* os) {
    *os << '"' << c.text << '"';
}

class TypedText : public testing::TestWithParam<TypedCase> {};

TEST_P(TypedText, MapsToTheCalculatorKey) {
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
