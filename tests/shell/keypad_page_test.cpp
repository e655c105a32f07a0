/*
 * Checks KeypadPage's static helpers for money fields and its one-time message slot. regroupDigits
 * strips existing commas and puts one before each group of three integer digits. removeGrouping
 * drops every comma. A page fills the slot with showMessage and empties it with takeMessage.
 */
#include "shell/keypad_page.h"

#include <gtest/gtest.h>

namespace numiko {
namespace {

struct GroupingCase {
    const char* text;
    const char* grouped;
};

void PrintTo(const GroupingCase& c, std::ostream* os) {
    *os << '"' << c.text << '"';
}

class RegroupDigits : public testing::TestWithParam<GroupingCase> {};

TEST_P(RegroupDigits, GroupsTheIntegerPartOnly) {
    EXPECT_EQ(KeypadPage::regroupDigits(GetParam().text), GetParam().grouped);
}

// "1,23,4567" shows that old commas are discarded before regrouping. Digits after the point are
// never grouped, and a trailing point is kept.
INSTANTIATE_TEST_SUITE_P(
    MoneyFields, RegroupDigits,
    testing::Values(GroupingCase{"", ""}, GroupingCase{"123", "123"}, GroupingCase{"1234", "1,234"},
                    GroupingCase{"1234567.891", "1,234,567.891"},
                    GroupingCase{"1,23,4567", "1,234,567"}, GroupingCase{"1000000.", "1,000,000."},
                    GroupingCase{"123456.1234567", "123,456.1234567"},
                    // No integer digits, nothing to group.
                    GroupingCase{".1234", ".1234"}, GroupingCase{".123", ".123"},
                    // A sign is not a digit: no "," after it.
                    GroupingCase{"-123456", "-123,456"}, GroupingCase{"-1234.5", "-1,234.5"}));

TEST(KeypadPage, RemoveGroupingDropsEveryComma) {
    EXPECT_EQ(KeypadPage::removeGrouping("1,234,567.8"), "1234567.8");
    EXPECT_EQ(KeypadPage::removeGrouping(",,"), "");
}

// The editing calls are no-ops, so Calculate is the only one that acts, by leaving a message.
class MessagePage : public KeypadPage {
  public:
    void InsertKeyText(std::string_view) override {}
    void DeleteLastChar() override {}
    void ClearField() override {}
    void Calculate() override { showMessage("연이율을 입력시켜 주세요"); }
};

// takeMessage returns the pending message and clears it; with nothing pending it returns an empty
// string.
TEST(KeypadPage, MessageIsShownOnce) {
    MessagePage page;
    EXPECT_EQ(page.takeMessage(), "");
    page.Calculate();
    EXPECT_EQ(page.takeMessage(), "연이율을 입력시켜 주세요");
    EXPECT_EQ(page.takeMessage(), "");
}

}  // namespace
}  // namespace numiko
