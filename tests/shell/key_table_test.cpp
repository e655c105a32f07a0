#include "shell/key_table.h"

#include <gtest/gtest.h>

#include <array>

namespace numiko {
namespace {

constexpr std::array<KeyDef, 6> kKeys{{
    key(10, "0", KeyAction::Insert, "0", {0, 0}),
    key(11, "00", KeyAction::Insert, "00", {0, 1}),
    key(12, "X", KeyAction::Insert, " * ", {0, 2}),
    key(13, "Slot", KeyAction::MemoryRecall, "7", {0, 3}),
    key(14, "=", KeyAction::Calculate, "", {1, 0}),
    key(15, "=", KeyAction::Calculate, "", {1, 1}),
}};

TEST(KeyTable, TypedTextFindsOnlyTheInsertKeyWithExactlyThatText) {
    struct Case {
        std::string_view typed;
        int expected;  // -1: no key
    };
    for (const Case& c : std::initializer_list<Case>{
             {"0", 10},
             {"00", 11},
             {" * ", 12},
             {"X", -1},  // a caption is not what the key types
             {"7", -1},  // a memory slot is no typing key
             {"", -1},   // an empty key text must not match a key without text
             {"=", -1},
         }) {
        const KeyDef* key = findTypedKey(kKeys, c.typed);
        EXPECT_EQ(key == nullptr ? -1 : key->id, c.expected) << "typed '" << c.typed << "'";
    }
}

TEST(KeyTable, ActionFindsTheFirstKeyThatAsksForIt) {
    ASSERT_NE(findKeyWithAction(kKeys, KeyAction::Calculate), nullptr);
    EXPECT_EQ(findKeyWithAction(kKeys, KeyAction::Calculate)->id, 14);
    EXPECT_EQ(findKeyWithAction(kKeys, KeyAction::Close), nullptr);
}

}  // namespace
}  // namespace numiko
