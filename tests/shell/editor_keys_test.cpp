/*
 * Checks that applyEditorKey changes the editor only for Insert, DeleteLastChar and ClearField
 * keys and reports whether it did; Calculate and Command keys leave "12" as it was and return
 * false.
 */
#include "shell/editor_keys.h"

#include <gtest/gtest.h>

namespace numiko {
namespace {

TEST(ApplyEditorKey, EditsForTheEditingKeysOnly) {
    struct Case {
        KeyAction action;
        std::string_view text;
        bool applied;
        std::string expression;  // after the key, starting from "12"
    };
    const Case cases[] = {
        {KeyAction::Insert, "SIN", true, "12SIN"}, {KeyAction::DeleteLastChar, "", true, "1"},
        {KeyAction::ClearField, "", true, ""},     {KeyAction::Calculate, "", false, "12"},
        {KeyAction::Command, "9", false, "12"},
    };
    for (const Case& c : cases) {
        CaretEditor editor(28);
        editor.insert(U"12");
        // Only the action and text vary between cases; id and caption stay fixed.
        const KeyDef key{1, "k", c.action, c.text, {}, {}};
        EXPECT_EQ(applyEditorKey(editor, key), c.applied) << c.text;
        EXPECT_EQ(editor.text(), c.expression) << c.text;
    }
}

}  // namespace
}  // namespace numiko
