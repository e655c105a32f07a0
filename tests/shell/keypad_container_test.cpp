/*
 * Checks KeypadContainer, which holds a key table and a tab control of pages and passes each
 * pressed key id to the current page. press returns true only for the Close key. The tab control
 * owns its pages, so removing one or destroying the container destroys them, and RecordingPage
 * counts each destruction in the int it is given. A Shift key switches layered keys to their
 * second action until it is pressed again.
 */
#include "shell/keypad_container.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "recording_page.h"

namespace numiko {
namespace {

// As the expected logs show, a page records Insert as its text, DeleteLastChar as '<', ClearField
// as 'C' and Calculate as '='.
constexpr std::array<KeyDef, 7> kKeys{{
    {10, "0", KeyAction::Insert, "0", {0, 0}},
    {11, "00", KeyAction::Insert, "00", {0, 1}},
    {12, ".", KeyAction::Insert, ".", {0, 2}},
    {20, "<-", KeyAction::DeleteLastChar, "", {1, 0}},
    {21, "C", KeyAction::ClearField, "", {1, 1}},
    {22, "=", KeyAction::Calculate, "", {1, 2}},
    {1, "OFF", KeyAction::Close, "", {1, 3}},
}};

class TwoPages : public testing::Test {
  protected:
    // Raw pointers are taken before the pages move into the tab control, so the tests can still
    // read the logs of pages they no longer own.
    TwoPages() {
        auto firstPage = std::make_unique<RecordingPage>(&destroyed);
        auto secondPage = std::make_unique<RecordingPage>(&destroyed);
        first = firstPage.get();
        second = secondPage.get();
        container.tabs().addPage(std::move(firstPage), "예치식");
        container.tabs().addPage(std::move(secondPage), "적립식");
    }

    // Declared before container, so it is destroyed after it: members go in reverse order, and the
    // pages write to this counter when the container takes them down.
    int destroyed = 0;
    KeypadContainer container{kKeys};
    RecordingPage* first = nullptr;
    RecordingPage* second = nullptr;
};

TEST_F(TwoPages, FirstPageIsShownAtOnce) {
    EXPECT_EQ(container.tabs().currentIndex(), 0);
    EXPECT_TRUE(container.tabs().isPageVisible(0));
    EXPECT_FALSE(container.tabs().isPageVisible(1));
    EXPECT_EQ(container.tabs().titleAt(1), "적립식");
}

// Even Calculate returns false; only Close reports true.
TEST_F(TwoPages, KeysReachOnlyTheSelectedPage) {
    for (int id : {10, 11, 12, 20, 21, 22})
        EXPECT_FALSE(container.press(id));
    EXPECT_EQ(first->log, "000.<C=");

    container.tabs().selectPage(1);
    EXPECT_FALSE(container.tabs().isPageVisible(0));
    EXPECT_TRUE(container.tabs().isPageVisible(1));
    container.press(12);
    EXPECT_EQ(first->log, "000.<C=");
    EXPECT_EQ(second->log, ".");
}

// Close returns true without reaching the page, and an id that is not in the table returns false
// and does nothing.
TEST_F(TwoPages, OffClosesAndUnknownKeysDoNothing) {
    EXPECT_TRUE(container.press(1));
    EXPECT_FALSE(container.press(999));
    EXPECT_EQ(first->log, "");
}

TEST_F(TwoPages, SelectingANonexistentTabKeepsTheCurrentOne) {
    container.tabs().selectPage(5);
    container.tabs().selectPage(-1);
    EXPECT_EQ(container.tabs().currentIndex(), 0);
    EXPECT_EQ(container.tabs().pageAt(2), nullptr);
}

// Removing the current first page makes the remaining page current; removing all pages leaves none
// current.
TEST_F(TwoPages, TabControlOwnsItsPages) {
    container.tabs().removePage(0);
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(container.tabs().currentPage(), second);
    container.tabs().removeAllPages();
    EXPECT_EQ(destroyed, 2);
    EXPECT_EQ(container.tabs().currentPage(), nullptr);
    EXPECT_FALSE(container.press(10));  // no page: nothing to do, nothing to crash
}

TEST_F(TwoPages, RemovingAnEarlierPageKeepsTheSelectedOne) {
    container.tabs().selectPage(1);
    container.tabs().removePage(0);
    EXPECT_EQ(container.tabs().currentPage(), second);
}

// A keyboard with a second layer: Shift changes what the other keys do until it is pressed
// again, and a key without a shifted caption acts the same in both layers.
TEST(KeypadContainer, ShiftSwitchesTheKeysToTheirSecondLayer) {
    // After the id and place, each layeredKey gives a caption, action and text for the normal
    // layer and then the same three for the shifted layer.
    constexpr std::array<KeyDef, 4> kLayered{{
        layeredKey(30, {0, 0}, "1", KeyAction::Insert, "1", "@", KeyAction::Insert, "@"),
        layeredKey(31, {0, 1}, "<-", KeyAction::DeleteLastChar, "", "(", KeyAction::Insert, "()"),
        layeredKey(32, {0, 2}, "Cls", KeyAction::ClearField, "", "{", KeyAction::Insert, "{}"),
        {33, "Sft", KeyAction::Shift, "", {0, 3}},
    }};
    struct Case {
        std::vector<int> keys;
        std::string log;
        bool shifted;
    };
    // Worked case: 33 30 30 33 30 logs "@@" while shifted, the second Shift returns to normal, and
    // the last 30 adds "1". Shift itself writes nothing to the log.
    for (const Case& c : {
             Case{{30, 31, 32}, "1<C", false},
             Case{{33, 30, 31, 32}, "@(){}", true},
             Case{{33, 30, 30, 33, 30}, "@@1", false},
             Case{{33, 33, 31}, "<", false},
         }) {
        // A fresh container for each case, so every sequence starts unshifted.
        KeypadContainer container{kLayered};
        auto page = std::make_unique<RecordingPage>();
        RecordingPage* shown = page.get();
        container.tabs().addPage(std::move(page), "a");
        for (int id : c.keys)
            EXPECT_FALSE(container.press(id));
        EXPECT_EQ(shown->log, c.log) << c.log;
        EXPECT_EQ(container.shifted(), c.shifted) << c.log;
    }
}

// The pages are handed only to the tab control; leaving the block must destroy both through the
// container.
TEST(KeypadContainer, DestroysItsPagesWhenClosed) {
    int destroyed = 0;
    {
        KeypadContainer container{kKeys};
        container.tabs().addPage(std::make_unique<RecordingPage>(&destroyed), "a");
        container.tabs().addPage(std::make_unique<RecordingPage>(&destroyed), "b");
    }
    EXPECT_EQ(destroyed, 2);
}

}  // namespace
}  // namespace numiko
