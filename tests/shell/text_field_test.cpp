/*
 * Tests TextField by running each case as a list of Step functions, applied in order to a fresh
 * field, then comparing the field drawn by shown. The steps cover typing at the caret or over a
 * selection, backspace, delete, clear and whole-text edits through edited. Separate tests cover
 * maxLength, the changed-or-not result of each call, and setText. In grouped fields commas are
 * part of the text, and caret and selection indices count them.
 */
#include "shell/text_field.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace numiko {
namespace {

// The field's text with its caret as "|", and a selection's far end as "^".
std::string shown(const TextField& field) {
    std::string text = field.text();
    const auto caret = static_cast<std::size_t>(field.caret());
    const auto anchor = static_cast<std::size_t>(field.anchor());
    if (anchor != caret) text.insert(anchor, "^");
    // Inserting "^" at the anchor shifts every later index by one, so the caret moves one place
    // right when it lies after the anchor. For example, "12" with anchor 0 and caret 2 draws as
    // "^12|".
    text.insert(caret + (anchor < caret ? 1 : 0), "|");
    return text;
}

using Step = std::function<void(TextField&)>;
// Each helper captures its arguments by value, so a Step stays usable after the temporaries it was
// built from are gone.
Step type(std::string text) {
    return [text](TextField& f) { f.insert(text); };
}
Step select(int anchor, int caret) {
    return [=](TextField& f) { f.select(anchor, caret); };
}
// edited hands the field a whole new text and caret, as after a paste. The cases show it drops
// characters the field refuses: "12" edited to "1x92" with caret 3 becomes "192" with caret 2.
Step edited(std::string text, int caret) {
    return [=](TextField& f) { f.edited(text, caret); };
}
const Step backspace = [](TextField& f) { f.deleteBackward(); };
const Step del = [](TextField& f) { f.deleteForward(); };
const Step clear = [](TextField& f) { f.clear(); };

struct Case {
    const char* name;
    bool grouped;
    std::vector<Step> steps;
    const char* expected;
};

// In grouped cases, backspace or delete next to a comma removes the neighbouring digit rather than
// the comma. For example, "1,234" with the caret after the comma loses the 1 on backspace and
// regroups to "234".
TEST(TextField, EditsAtTheCaretAndTheSelection) {
    const std::vector<Case> cases = {
        {"typing appends", false, {type("36")}, "36|"},
        {"typing replaces the selection", false, {type("36"), select(0, 2), type("7")}, "7|"},
        {"typing goes in at the caret", false, {type("36"), select(0, 0), type("1")}, "1|36"},
        {"backspace at the caret", false, {type("367"), select(2, 2), backspace}, "3|7"},
        {"backspace at the start", false, {type("36"), select(0, 0), backspace}, "|36"},
        {"backspace removes the selection", false, {type("367"), select(0, 3), backspace}, "|"},
        {"delete after the caret", false, {type("367"), select(1, 1), del}, "3|7"},
        {"delete at the end", false, {type("36"), del}, "36|"},
        {"characters the field does not take", false, {type("3a,-6")}, "36|"},
        {"a selection made backwards", false, {type("1234"), select(3, 1), type("9")}, "19|4"},
        {"a selection out of range is kept within", false, {type("12"), select(-4, 9)}, "^12|"},
        {"clear", false, {type("12"), clear}, "|"},
        {"a second point is refused", false, {type("1.2"), type(".3")}, "1.2|"},
        {"a second point in a paste is refused", false, {type("1.2"), edited("1.2.3", 5)}, "1.2|"},
        {"a point replacing the point", false, {type("1.2"), select(1, 2), type(".")}, "1.|2"},
        {"grouping while typing", true, {type("1234567")}, "1,234,567|"},
        {"the caret stays beside its digit",
         true,
         {type("123456"), select(1, 1), type("9")},
         "1,9|23,456"},
        {"backspace over a comma removes the digit",
         true,
         {type("1234"), select(2, 2), backspace},
         "|234"},
        {"delete over a comma removes the digit", true, {type("1234"), select(1, 1), del}, "1|34"},
        {"grouped selection replaced", true, {type("1234567"), select(0, 9), type("5")}, "5|"},
        {"fraction digits stay ungrouped", true, {type("1234.5678")}, "1,234.5678|"},
        {"a pasted text with its caret", false, {type("12"), edited("1x92", 3)}, "19|2"},
        {"a pasted grouped text", true, {edited("12,3456", 7)}, "123,456|"},
        {"a pasted grouped text with the caret inside", true, {edited("1234567", 2)}, "1,2|34,567"},
    };
    // Each case gets a new field, so no text or caret carries over between cases.
    for (const Case& c : cases) {
        TextField field({.grouped = c.grouped});
        for (const Step& step : c.steps)
            step(field);
        EXPECT_EQ(shown(field), c.expected) << c.name;
    }
}

// insert is all or nothing: a key text that would pass maxLength changes nothing and returns
// false. An ungrouped edited text is instead cut to its first maxLength characters.
TEST(TextField, TheLengthLimitRefusesWholeOrCutsAPaste) {
    TextField field({.maxLength = 4});
    EXPECT_TRUE(field.insert("123"));
    EXPECT_FALSE(field.insert("45"));  // never half a key
    EXPECT_EQ(shown(field), "123|");
    EXPECT_TRUE(field.edited("123456", 6));
    EXPECT_EQ(field.text(), "1234");

    // In a grouped field the limit counts the commas, and an over-long edited text is refused
    // rather than cut, so "1,234" stays.
    TextField grouped({.maxLength = 5, .grouped = true});
    EXPECT_TRUE(grouped.insert("1234"));  // "1,234"
    EXPECT_FALSE(grouped.insert("5"));    // "12,345" would be six characters
    EXPECT_FALSE(grouped.edited("123456", 6));
    EXPECT_EQ(shown(grouped), "1,234|");
}

// Each editing call returns true only when the text changed. A refused character, a backspace on
// an empty field, or an edit that only moves the caret all return false.
TEST(TextField, ReportsWhetherTheTextChanged) {
    TextField field;
    EXPECT_FALSE(field.insert("x"));
    EXPECT_FALSE(field.deleteBackward());
    EXPECT_TRUE(field.insert("5"));
    EXPECT_FALSE(field.edited("5", 0));  // only the caret moved
    // The caret still follows edited when the text is unchanged, which is why deleteForward at
    // caret 0 then removes the 5.
    EXPECT_EQ(field.caret(), 0);
    EXPECT_TRUE(field.deleteForward());
}

// setText groups the value and puts the caret after its last character.
TEST(TextField, AWrittenValueIsGroupedWithTheCaretAtItsEnd) {
    TextField field({.grouped = true});
    field.setText("1050000.5");
    EXPECT_EQ(shown(field), "1,050,000.5|");
}

}  // namespace
}  // namespace numiko
