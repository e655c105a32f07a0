#include "shell/caret_editor.h"

#include <gtest/gtest.h>

#include <string>

namespace numiko {
namespace {

// Two codes with labels, as a scientific keypad has them: "S" shows as "SIN", "q" as "π".
std::u32string_view testLabel(char32_t code) {
    if (code == U'S') return U"SIN";
    if (code == U'q') return U"π";
    return {};
}

// The same edits on both line lengths the calculators use.
class CaretEditorLines : public testing::TestWithParam<int> {
  protected:
    int length() const { return GetParam(); }
    CaretEditor editor{GetParam()};
};

TEST_P(CaretEditorLines, AFullLineIsFollowedByAnotherOne) {
    editor.insert(std::u32string(static_cast<std::size_t>(length()), U'1'));
    EXPECT_EQ(editor.displayLines(),
              (std::vector<std::string>{std::string(static_cast<std::size_t>(length()), '1'), ""}));
    EXPECT_EQ(editor.caret(), length() + 2);  // start of the second line
    editor.insert(U"2");
    EXPECT_EQ(editor.displayText(), std::string(static_cast<std::size_t>(length()), '1') + "\r\n2");
    EXPECT_EQ(editor.caretPoint().line, 1);
    EXPECT_EQ(editor.caretPoint().column, 1);
}

// The end of a full line and the start of the next one are the same place in the text.
TEST_P(CaretEditorLines, BothSidesOfALineBreakAreOneIndex) {
    editor.insert(std::u32string(static_cast<std::size_t>(length()) + 3, U'1'));
    for (int caret : {length(), length() + 2}) {
        editor.placeCaret(caret);
        ASSERT_TRUE(editor.caretIsValid()) << "caret " << caret;
        editor.insert(U"+");
        EXPECT_EQ(editor.codes().find(U'+'), static_cast<std::size_t>(length()));
        EXPECT_EQ(editor.caret(), length() + 3);
        editor.placeCaret(length() + 3);
        editor.deleteBeforeCaret();
    }
    EXPECT_EQ(editor.codes(), std::u32string(static_cast<std::size_t>(length()) + 3, U'1'));
}

TEST_P(CaretEditorLines, ACaretPastTheTextIsNotValid) {
    editor.insert(U"12");
    for (int caret : {3, length() + 2, -1}) {
        editor.placeCaret(caret);
        EXPECT_FALSE(editor.caretIsValid()) << "caret " << caret;
        EXPECT_FALSE(editor.insert(U"3"));
        editor.deleteBeforeCaret();
        EXPECT_EQ(editor.codes(), U"12") << "caret " << caret;
    }
}

INSTANTIATE_TEST_SUITE_P(GeneralAndScientific, CaretEditorLines, testing::Values(23, 28));

TEST(CaretEditor, TextOverTheLimitIsRefusedWhole) {
    CaretEditor editor{23};
    EXPECT_TRUE(editor.insert(std::u32string(CaretEditor::kMaxLength - 2, U'1')));
    EXPECT_FALSE(editor.insert(U"123"));
    EXPECT_TRUE(editor.insert(U"12"));
    EXPECT_EQ(editor.codes().size(), CaretEditor::kMaxLength);
    EXPECT_FALSE(editor.insert(U"1"));
}

TEST(CaretEditor, DeletingAtTheStartRemovesNothing) {
    CaretEditor editor{23};
    editor.insert(U"12");
    editor.placeCaret(0);
    editor.deleteBeforeCaret();
    EXPECT_EQ(editor.codes(), U"12");
    EXPECT_EQ(editor.caret(), 0);
}

// A labelled code counts its label's width on the display, is deleted whole, and the caret
// is valid only at its edges.
TEST(CaretEditor, LabelsAreWholeCodes) {
    CaretEditor editor{28, testLabel};
    editor.insert(U"2S3");
    EXPECT_EQ(editor.displayText(), "2SIN3");
    EXPECT_EQ(editor.caret(), 5);
    editor.deleteBeforeCaret();
    editor.deleteBeforeCaret();
    EXPECT_EQ(editor.codes(), U"2");
    EXPECT_EQ(editor.caret(), 1);

    editor.insert(U"S");
    for (int inside : {2, 3}) {
        editor.placeCaret(inside);
        EXPECT_FALSE(editor.caretIsValid()) << inside;
    }
    editor.placeCaret(1);
    editor.insert(U"q");
    EXPECT_EQ(editor.displayText(), "2πSIN");
    EXPECT_EQ(editor.caret(), 2);
}

TEST(CaretEditor, LabelsBreakAcrossLines) {
    CaretEditor editor{28, testLabel};
    editor.insert(std::u32string(26, U'1') + U"S");  // "SIN" starts two before the line end
    EXPECT_EQ(editor.displayLines(), (std::vector<std::string>{std::string(26, '1') + "SI", "N"}));
    EXPECT_EQ(editor.caret(), 29 + 2);  // after 29 characters, past one line end
    editor.placeCaret(editor.layout().positionAt({1, 0}));
    EXPECT_FALSE(editor.caretIsValid());  // between "SI" and "N"
}

TEST(CaretEditor, ReplacingPutsTheCaretAtTheEnd) {
    CaretEditor editor{28, testLabel};
    editor.insert(U"1");
    editor.replaceAll(U"SS");
    EXPECT_EQ(editor.caret(), 6);
    editor.clear();
    EXPECT_TRUE(editor.empty());
    EXPECT_EQ(editor.caret(), 0);
}

// A selection made in the display: typing replaces it, Backspace and Delete remove it; Delete
// alone removes the code after the caret, a whole label at once. A selection that ends inside
// a label edits nothing.
TEST(CaretEditor, EditsTheSelectionAndAfterTheCaret) {
    struct Case {
        const char* name;
        int anchor;
        int caret;
        char operation;  // 'i' insert "7", 'b' Backspace, 'd' Delete
        std::u32string expected;
        int expectedCaret;
    };
    // "1SIN23" on screen: codes 1, S, 2, 3.
    for (const Case& c : std::initializer_list<Case>{
             {"typing replaces a selection", 0, 4, 'i', U"723", 1},
             {"a backward selection", 4, 0, 'i', U"723", 1},
             {"backspace removes a selection", 1, 5, 'b', U"13", 1},
             {"delete removes a selection", 1, 5, 'd', U"13", 1},
             {"delete after the caret", 0, 0, 'd', U"S23", 0},
             {"delete takes a whole label", 1, 1, 'd', U"123", 1},
             {"delete at the end", 6, 6, 'd', U"1S23", 6},
             {"a selection ending inside a label", 0, 2, 'i', U"1S23", 2},
             {"a selection ending inside a label, delete", 2, 6, 'd', U"1S23", 6},
         }) {
        CaretEditor editor(28, testLabel);
        editor.insert(U"1S23");
        editor.placeSelection(c.anchor, c.caret);
        if (c.operation == 'i') editor.insert(U"7");
        if (c.operation == 'b') editor.deleteBeforeCaret();
        if (c.operation == 'd') editor.deleteAfterCaret();
        EXPECT_EQ(editor.codes(), c.expected) << c.name;
        EXPECT_EQ(editor.caret(), c.expectedCaret) << c.name;
    }
}

}  // namespace
}  // namespace numiko
