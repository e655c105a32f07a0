// The soft keyboard: what each of the 48 keys shows and does, Shift clear and Shift set.
#include "programming/programming_keys.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <utility>

#include "shell/keypad_container.h"

namespace numiko {
namespace {

using Id = ProgrammingControl;

// Writes what the keyboard asked of it: inserted text as it is, "<" and "C" for the others.
class TypedLog : public KeypadPage {
  public:
    void InsertKeyText(std::string_view text) override { log += text; }
    void DeleteLastChar() override { log += "<DEL>"; }
    void ClearField() override { log += "<CLS>"; }
    void Calculate() override { log += "<CALC>"; }
    // Everything the keys asked for, in order; typed() clears it before each press.
    std::string log;
};

// One key's expectations: caption and typed text with Shift clear, then both with Shift set. The
// typed text is in the log's form, so "<DEL>" and "<CLS>" stand for deleting and clearing.
struct KeyCase {
    Id id;
    std::string caption;
    std::string typed;
    std::string shiftedCaption;
    std::string shiftedTyped;
};

// Lists the 47 keys other than Sft: 21 symbol and control keys written out, then 26 letters.
std::vector<KeyCase> expectedKeys() {
    // Shifted Backspace types the pair "()" and shifted Cls types a brace pair on two lines. Enter
    // types CR LF, not a bare newline.
    std::vector<KeyCase> keys = {
        {Id::Key0, "0", "0", "!", "!"},
        {Id::Key1, "1", "1", "@", "@"},
        {Id::Key2, "2", "2", "#", "#"},
        {Id::Key3, "3", "3", "$", "$"},
        {Id::Key4, "4", "4", "%", "%"},
        {Id::Key5, "5", "5", "^", "^"},
        {Id::Key6, "6", "6", "&", "&"},
        {Id::Key7, "7", "7", "_", "_"},
        {Id::Key8, "8", "8", "\\", "\\"},
        {Id::Key9, "9", "9", "|", "|"},
        {Id::Backspace, "<-", "<DEL>", "(", "()"},
        {Id::Slash, "/", "/", "<", "<"},
        {Id::Star, "*", "*", ">", ">"},
        {Id::Minus, "-", "-", "'", "'"},
        {Id::Plus, "+", "+", "\"", "\""},
        {Id::Point, ".", ".", ",", ","},
        {Id::Semicolon, ";", ";", ":", ":"},
        {Id::Equals, "=", "=", "[", "["},
        {Id::Space, "__", " ", "]", "]"},
        {Id::Enter, "ENT", "\r\n", "?", "?"},
        {Id::Clear, "Cls", "<CLS>", "{", "{\r\n}"},
    };
    const std::pair<char, Id> letters[] = {
        {'a', Id::A}, {'b', Id::B}, {'c', Id::C}, {'d', Id::D}, {'e', Id::E}, {'f', Id::F},
        {'g', Id::G}, {'h', Id::H}, {'i', Id::I}, {'j', Id::J}, {'k', Id::K}, {'l', Id::L},
        {'m', Id::M}, {'n', Id::N}, {'o', Id::O}, {'p', Id::P}, {'q', Id::Q}, {'r', Id::R},
        {'s', Id::S}, {'t', Id::T}, {'u', Id::U}, {'v', Id::V}, {'w', Id::W}, {'x', Id::X},
        {'y', Id::Y}, {'z', Id::Z},
    };
    for (auto [letter, id] : letters) {
        const std::string lower(1, letter);
        // Shifts a letter to its capital by its distance from 'a': 'c' is 2 past 'a', which gives
        // 'C'.
        const std::string upper(1, static_cast<char>(letter - 'a' + 'A'));
        keys.push_back({id, lower, lower, upper, upper});
    }
    return keys;
}

class SoftKeyboard : public testing::Test {
  protected:
    // The log page's ownership moves into the container's tabs, so a raw pointer is kept to read
    // its log.
    SoftKeyboard() {
        auto owned = std::make_unique<TypedLog>();
        page = owned.get();
        container.tabs().addPage(std::move(owned), "프로그램");
    }
    // Presses one key through the container and returns only what that press logged.
    std::string typed(Id id) {
        page->log.clear();
        container.press(static_cast<int>(id));
        return page->log;
    }

    // Built from kProgrammingKeys, the same table the tests read captions and actions from.
    KeypadContainer container{kProgrammingKeys};
    TypedLog* page = nullptr;
};

TEST_F(SoftKeyboard, EveryKeyInBothShiftStates) {
    const std::vector<KeyCase> keys = expectedKeys();
    // The table has one entry more than the list, for Sft.
    ASSERT_EQ(keys.size() + 1, kProgrammingKeys.size());  // and Sft
    for (const KeyCase& c : keys) {
        const KeyDef* key = findKey(kProgrammingKeys, c.id);
        ASSERT_NE(key, nullptr) << c.caption;
        EXPECT_EQ(key->captionFor(false), c.caption);
        EXPECT_EQ(key->captionFor(true), c.shiftedCaption) << c.caption;
        EXPECT_EQ(typed(c.id), c.typed) << c.caption;
    }
    // One press of Sft sets Shift for every key after it; pressing it again below clears it, and a
    // then types "a" again.
    container.press(static_cast<int>(Id::Shift));
    for (const KeyCase& c : keys) {
        // Shift stays set: only Sft changes it.
        EXPECT_EQ(typed(c.id), c.shiftedTyped) << c.shiftedCaption;
    }
    container.press(static_cast<int>(Id::Shift));
    EXPECT_EQ(typed(Id::A), "a");
}

// Sft shows "Sft" even with Shift set and logs nothing itself. No key has the Calculate action in
// either Shift state, so "<CALC>" never appears.
TEST_F(SoftKeyboard, SftKeepsItsCaptionAndNoKeyCalculates) {
    const KeyDef* shift = findKey(kProgrammingKeys, Id::Shift);
    ASSERT_NE(shift, nullptr);
    EXPECT_EQ(shift->captionFor(true), "Sft");
    EXPECT_EQ(typed(Id::Shift), "");
    for (const KeyDef& key : kProgrammingKeys) {
        EXPECT_NE(key.actionFor(false), KeyAction::Calculate);
        EXPECT_NE(key.actionFor(true), KeyAction::Calculate);
    }
}

// 48 distinct ids and 48 distinct cells mean no two keys share an id or a place. Each row must be
// below 4 and each column below 12.
TEST(SoftKeyboardLayout, FortyEightKeysEachInACellOfItsOwn) {
    std::set<int> ids;
    std::set<std::pair<int, int>> cells;
    for (const KeyDef& key : kProgrammingKeys) {
        ids.insert(key.id);
        cells.insert({key.cell.row, key.cell.column});
        EXPECT_LT(key.cell.row, 4);
        EXPECT_LT(key.cell.column, 12);
    }
    EXPECT_EQ(ids.size(), 48u);
    EXPECT_EQ(cells.size(), 48u);
}

}  // namespace
}  // namespace numiko
