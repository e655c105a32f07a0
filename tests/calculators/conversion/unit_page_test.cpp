/*
 * Drives UnitPage headless the way its view does: a kind and two units are picked by index from
 * the page's own name lists, keys go in through pressKeys, and value(), result(), lastResult() and
 * takeMessage() are read back. Choosing either unit converts at once. Choosing a kind only refills
 * both lists. A conversion with no value keeps the old result and posts a message instead.
 */
#include "calculators/conversion/unit_page.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calculators/conversion/conversion_texts.h"
#include "keypad_keys.h"

namespace numiko {
namespace {

// Finds the exact name by linear search. An unknown name records a non-fatal failure and returns
// -1, which the select methods ignore as out of range.
int indexOf(const std::vector<std::string>& list, std::string_view name) {
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i] == name) return static_cast<int>(i);
    ADD_FAILURE() << "no " << name;
    return -1;
}

// Chooses kind and units the way the view does; every unit choice converts.
void choose(UnitPage& page, std::string_view kind, std::string_view from, std::string_view to) {
    // The kind goes first because it refills units(), so unit indexes are only looked up
    // afterwards.
    page.selectKind(indexOf(page.kinds(), kind));
    page.selectFromUnit(indexOf(page.units(), from));
    page.selectToUnit(indexOf(page.units(), to));
    // With an empty value, each of the two unit choices posts the missing-value message; reading
    // it here keeps it out of the checks that follow.
    page.takeMessage();
}

// The first kind lists 16 units, which makes 16 the first out-of-range unit index used below.
TEST(UnitPage, StartsWithTheFirstKindAndItsFirstUnitInBothLists) {
    UnitPage page;
    EXPECT_EQ(page.kinds().size(), 12u);
    EXPECT_EQ(page.kindIndex(), 0);
    EXPECT_EQ(page.units().size(), 16u);
    EXPECT_EQ(page.units()[0], "밀리미터(mm)");
    EXPECT_EQ(page.fromIndex(), 0);
    EXPECT_EQ(page.toIndex(), 0);
    EXPECT_EQ(page.value(), "");
    EXPECT_EQ(page.result(), "");
}

// Only the integer part is grouped, so "1,234.5678" keeps its fraction digits whole. "00" appends
// two zeros, and "<-" drops the last digit and regroups (1,234,567 to 123,456).
TEST(UnitPage, ValueIsGroupedWhileTyping) {
    struct Case {
        std::initializer_list<std::string_view> keys;
        const char* shown;
    };
    for (const Case& c : {
             Case{{"1", "2", "3", "4", "5"}, "12,345"},
             Case{{"1", "2", "3", "4", "5", "6", "7"}, "1,234,567"},
             Case{{"1", "00", "00"}, "10,000"},
             Case{{"1", "2", "3", "4", ".", "5", "6", "7", "8"}, "1,234.5678"},
             Case{{"1", "2", "3", "4", "<-"}, "123"},
             Case{{"1", "2", "3", "4", "5", "6", "7", "<-"}, "123,456"}, Case{{"<-"}, ""},
             Case{{"5", "<-", "<-"}, ""}, Case{{"9", "9", "9", "9", "C"}, ""},
             Case{{"C", "7"}, "7"},
             Case{{"1", "2", "3", "4", "="}, "1,234"},  // "=" does not touch the value
         }) {
        UnitPage page;
        pressKeys(page, c.keys);
        EXPECT_EQ(page.value(), c.shown) << c.shown;
    }
}

// Worked numbers: 3 리 giving 11,781,810 mm means 3,927,270 mm per 리, and 10 홉 giving 36 평방자 means
// 3.6 평방자 per 홉. A lone "." converts as zero.
TEST(UnitPage, ConvertsOnEqualsAndShowsTheResultGrouped) {
    struct Case {
        const char* kind;
        const char* from;
        const char* to;
        std::initializer_list<std::string_view> keys;
        const char* result;
    };
    for (const Case& c : {
             Case{"길이", "킬로미터(km)", "미터(m)", {"1", "="}, "1,000"},
             Case{"길이", "리(里)", "밀리미터(mm)", {"3", "="}, "11,781,810"},
             Case{"길이", "미터(m)", "미터(m)", {"1", "2", "3", "4", ".", "5", "="}, "1,234.5"},
             Case{"무게", "킬로그램(kg)", "그램(g)", {"1", "2", "3", "4", "="}, "1,234,000"},
             Case{"넓이", "홉", "평방자", {"1", "0", "="}, "36"},
             // A second "." is refused: 1.23 km, not 12,300 m.
             Case{"길이", "킬로미터(km)", "미터(m)", {"1", ".", "2", ".", "3", "="}, "1,230"},
             Case{"길이", "킬로미터(km)", "미터(m)", {"0", "="}, "0"},
             Case{"길이", "킬로미터(km)", "미터(m)", {".", "="}, "0"},
             Case{"길이", "킬로미터(km)", "미터(m)", {"00", "1", "="}, "1,000"},
         }) {
        UnitPage page;
        choose(page, c.kind, c.from, c.to);
        pressKeys(page, c.keys);
        EXPECT_EQ(page.result(), c.result) << c.kind << " " << c.from << " -> " << c.to;
        EXPECT_EQ(page.takeMessage(), "");
    }
}

// No "=" is pressed here: 2 km becomes 2,000 as soon as the to-unit is metres.
TEST(UnitPage, ChoosingEitherUnitConvertsAtOnce) {
    UnitPage page;
    choose(page, "길이", "킬로미터(km)", "킬로미터(km)");
    pressKeys(page, {"2"});
    page.selectToUnit(indexOf(page.units(), "미터(m)"));
    EXPECT_EQ(page.result(), "2,000");
    page.selectFromUnit(indexOf(page.units(), "미터(m)"));
    EXPECT_EQ(page.result(), "2");
}

// Unary + turns each captureless lambda into a plain function pointer, so all three share one type
// in the initializer list.
TEST(UnitPage, AnEmptyValueAsksForOneAndChangesNothing) {
    UnitPage page;
    choose(page, "길이", "킬로미터(km)", "미터(m)");
    pressKeys(page, {"1", "=", "C"});
    for (auto convert :
         {+[](UnitPage& p) { p.Calculate(); }, +[](UnitPage& p) { p.selectFromUnit(3); },
          +[](UnitPage& p) { p.selectToUnit(1); }}) {
        convert(page);
        EXPECT_EQ(page.takeMessage(), conversion_texts::kValueMissing);
        EXPECT_EQ(page.result(), "1,000");
        EXPECT_EQ(page.lastResult(), "1000");  // what Ctrl+C copies
    }
}

// The kind change converts nothing and posts nothing; the typed "1" carries over until "="
// converts it.
TEST(UnitPage, AnotherKindRefillsBothListsAndKeepsTheOldResult) {
    UnitPage page;
    choose(page, "길이", "킬로미터(km)", "미터(m)");
    pressKeys(page, {"1", "="});
    page.selectKind(indexOf(page.kinds(), "무게"));
    EXPECT_EQ(page.units().size(), 10u);
    EXPECT_EQ(page.units()[0], "그램(g)");
    EXPECT_EQ(page.fromIndex(), 0);
    EXPECT_EQ(page.toIndex(), 0);
    EXPECT_EQ(page.result(), "1,000");
    EXPECT_EQ(page.value(), "1");
    EXPECT_EQ(page.takeMessage(), "");
    pressKeys(page, {"="});
    EXPECT_EQ(page.result(), "1");  // gram to gram
}

// Ignored choices leave every index at 0, and since nothing converted, the result stays empty
// although a value is typed.
TEST(UnitPage, ChoicesOutsideTheListsAreIgnored) {
    UnitPage page;
    pressKeys(page, {"5"});
    for (int index : {-1, 16}) {
        page.selectFromUnit(index);
        page.selectToUnit(index);
    }
    page.selectKind(12);
    page.selectKind(-1);
    EXPECT_EQ(page.kindIndex(), 0);
    EXPECT_EQ(page.fromIndex(), 0);
    EXPECT_EQ(page.toIndex(), 0);
    EXPECT_EQ(page.result(), "");
}

// 2000 ones grouped would need 2,666 characters (666 commas), so the value stops between 2041 and
// 2048. After "<-" frees a digit, "1" puts the same digit back.
TEST(UnitPage, TheValueStopsGrowingAtTheFieldLimit) {
    UnitPage page;
    for (int i = 0; i < 2000; ++i)
        pressKeys(page, {"1"});
    const std::string full = page.value();
    EXPECT_LE(full.size(), 2048u);
    EXPECT_GT(full.size(), 2040u);
    pressKeys(page, {"1", "00"});
    EXPECT_EQ(page.value(), full);
    pressKeys(page, {"<-", "1"});
    EXPECT_EQ(page.value(), full);
}

}  // namespace
}  // namespace numiko
