/*
 * Checks the lookups over a table of KeyDef entries built with key(): which key a typed character
 * or special key presses, the keyboard hint for each key, and the first key with a given action.
 * Where two keys fit, the one earlier in the table is the one expected.
 */
#include "shell/key_table.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace numiko {
namespace {

// Key 12 shows "X" but inserts " * " and is reached by the characters given to typedAs, not by its
// caption; key 16 shows "e" and inserts "k", so typing "e" finds nothing.
constexpr std::array kKeys{
    key(10, "0", KeyAction::Insert, "0", {0, 0}),
    key(11, "00", KeyAction::Insert, "00", {0, 1}),
    key(12, "X", KeyAction::Insert, " * ", {0, 2}).typedAs("*x÷"),
    key(13, "Slot", KeyAction::MemoryRecall, "7", {0, 3}),
    key(14, "=", KeyAction::Calculate, "", {1, 0}),
    key(15, "=", KeyAction::Calculate, "", {1, 1}),
    key(16, "e", KeyAction::Insert, "k", {1, 2}),
    key(17, "<-", KeyAction::DeleteLastChar, "", {1, 3}),
    key(18, "C", KeyAction::ClearField, "", {1, 4}),
};

TEST(KeyTable, TheKeyboardPressesTheKeyTheTableNames) {
    struct Case {
        TypedKey typed;
        int expected;  // -1: no key
    };
    using enum TypedKeyKind;
    for (const Case& c : std::initializer_list<Case>{
             {{Character, "0"}, 10},
             {{Character, "*"}, 12},  // a key's typed characters
             {{Character, "÷"}, 12},
             {{Character, "x"}, 12},
             {{Character, "X"}, -1},  // a caption that is not what the key types
             {{Character, "e"}, -1},
             {{Character, "7"}, -1},   // a memory slot is no typing key
             {{Character, "00"}, -1},  // one typed key is one character
             {{Character, ""}, -1},
             {{Character, "="}, 14},  // the first "=" key
             {{Character, "C"}, -1},
             {{Enter, ""}, 14},
             {{Backspace, ""}, 17},
             {{Escape, ""}, 18},
         }) {
        // A null result means no key answers to the input; the check turns it into -1 so both
        // outcomes compare as ints.
        const KeyDef* key = keypadKeyFor(kKeys, c.typed);
        EXPECT_EQ(key == nullptr ? -1 : key->id, c.expected)
            << "typed '" << c.typed.character << "' kind " << static_cast<int>(c.typed.kind);
    }
    // Enter reaches a Calculate key, so with only the two digit keys left it finds nothing.
    EXPECT_EQ(keypadKeyFor(std::span<const KeyDef>(kKeys).first(2), {Enter, ""}), nullptr);
}

// The expected hints follow these rules. Typed characters are joined by spaces ("* x"). The first
// Calculate key gets "Enter =". Close gets "Ctrl+W". A pressedBy shortcut replaces the inserted
// text. Keys that no single character reaches, or that an earlier key with the same character
// shadows, get an empty hint.
TEST(KeyTable, TheHintNamesWhatPressesTheKey) {
    constexpr std::array keys{
        key(1, "0", KeyAction::Insert, "0", {}),
        key(2, "00", KeyAction::Insert, "00", {}),
        key(3, "X", KeyAction::Insert, " * ", {}).typedAs("*x"),
        key(4, "=", KeyAction::Calculate, "", {}),
        key(5, "=", KeyAction::Calculate, "", {}),
        key(6, "<-", KeyAction::DeleteLastChar, "", {}),
        key(7, "C", KeyAction::ClearField, "", {}),
        key(8, "OFF", KeyAction::Close, "", {}),
        key(9, "M+", KeyAction::MemoryStore, "", {}).pressedBy("Ctrl+P"),
        key(10, "Sin", KeyAction::Insert, "G", {}).pressedBy("Alt+S"),
        key(11, "o", KeyAction::Insert, "o", {}),
        key(12, "0", KeyAction::Insert, "0", {}),  // typing "0" presses the first "0"
    };
    const std::vector<std::string> expected{"0",   "",       "* x",    "Enter =", "",  "Backspace",
                                            "Esc", "Ctrl+W", "Ctrl+P", "Alt+S",   "o", ""};
    for (std::size_t i = 0; i < keys.size(); ++i)
        EXPECT_EQ(keyboardHint(keys, keys[i]), expected[i]) << keys[i].caption;
}

// Keys 14 and 15 both calculate and 14 comes first; no key closes, so that lookup is null.
TEST(KeyTable, ActionFindsTheFirstKeyThatAsksForIt) {
    ASSERT_NE(findKeyWithAction(kKeys, KeyAction::Calculate), nullptr);
    EXPECT_EQ(findKeyWithAction(kKeys, KeyAction::Calculate)->id, 14);
    EXPECT_EQ(findKeyWithAction(kKeys, KeyAction::Close), nullptr);
}

}  // namespace
}  // namespace numiko
