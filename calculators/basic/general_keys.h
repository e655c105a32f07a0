// Controls of the general calculator and its key table.
#pragma once

#include <array>
#include <string_view>

#include "shell/key_table.h"

namespace numiko {

// dialogName() builds the window's object name from this template number.
inline constexpr int kGeneralDialogTemplate = 130;

// Each value doubles as the int id of its KeyDef row and as the id the key grids and the dialog
// cast back to this enum, so values must stay distinct.
enum class GeneralControl : int {
    // This is no key: the display widget takes this id, and since it is in neither key table,
    // press() returns false for it.
    Display = 1001,
    // Digit ids do not follow digit order (1 to 3 are 1002 to 1004, 0 is 1022), so keys are
    // matched by table row, never by arithmetic on the id.
    Key1 = 1002,
    Key2 = 1003,
    Key3 = 1004,
    Plus = 1005,
    // M+ carries the MemoryStore action, which press() hands to the memory helper along with the
    // last result.
    MemoryStore = 1006,  // M+
    Key4 = 1007,
    Key5 = 1008,
    Key6 = 1009,
    Minus = 1010,
    // M- carries the MemoryRemove action and goes down the same memory-helper path as M+.
    MemoryRemove = 1011,  // M-
    // Slot ids are not consecutive: Slot1 is 1013 while Slot2 to Slot6 are 1034 to 1038. slotOf()
    // therefore finds the slot number by position in kGeneralSlots.
    Slot1 = 1013,
    Key7 = 1017,
    Key8 = 1018,
    Key9 = 1019,
    Multiply = 1020,
    MemoryClear = 1021,  // MC
    Key0 = 1022,
    // This key inserts two characters with one press.
    Key00 = 1023,
    Point = 1024,
    Divide = 1025,
    Evaluate = 1026,  // =
    // Both paren keys insert spaced text, " ( " and " ) ", like the operator keys.
    OpenParen = 1027,
    CloseParen = 1028,
    Clear = 1029,      // C
    Backspace = 1030,  // <-
    // OFF is the only Close row, so it is the only key for which press() returns true.
    Off = 1031,
    Slot2 = 1034,
    Slot3 = 1035,
    Slot4 = 1036,
    Slot5 = 1037,
    Slot6 = 1038,
};

// The keys, one row each: the input keys first, in the order of their values, then the other
// keys. Each row also places the key in the 5 x 5 keypad.
inline constexpr std::array<KeyDef, 25> kGeneralKeypad{{
    key(GeneralControl::Key0, "0", KeyAction::Insert, "0", {4, 0}),
    key(GeneralControl::Key00, "00", KeyAction::Insert, "00", {4, 1}),
    key(GeneralControl::Key1, "1", KeyAction::Insert, "1", {3, 0}),
    key(GeneralControl::Key2, "2", KeyAction::Insert, "2", {3, 1}),
    key(GeneralControl::Key3, "3", KeyAction::Insert, "3", {3, 2}),
    key(GeneralControl::Key4, "4", KeyAction::Insert, "4", {2, 0}),
    key(GeneralControl::Key5, "5", KeyAction::Insert, "5", {2, 1}),
    key(GeneralControl::Key6, "6", KeyAction::Insert, "6", {2, 2}),
    key(GeneralControl::Key7, "7", KeyAction::Insert, "7", {1, 0}),
    key(GeneralControl::Key8, "8", KeyAction::Insert, "8", {1, 1}),
    key(GeneralControl::Key9, "9", KeyAction::Insert, "9", {1, 2}),
    key(GeneralControl::Point, ".", KeyAction::Insert, ".", {4, 2}),
    key(GeneralControl::Plus, "+", KeyAction::Insert, " + ", {4, 3}).typedAs("+"),
    key(GeneralControl::Minus, "-", KeyAction::Insert, " - ", {3, 3}).typedAs("-"),
    key(GeneralControl::Multiply, "X", KeyAction::Insert, " * ", {2, 3}).typedAs("*xX"),
    key(GeneralControl::Divide, "÷", KeyAction::Insert, " / ", {1, 3}).typedAs("/÷"),
    key(GeneralControl::OpenParen, "(", KeyAction::Insert, " ( ", {0, 2}).typedAs("("),
    key(GeneralControl::CloseParen, ")", KeyAction::Insert, " ) ", {0, 3}).typedAs(")"),
    key(GeneralControl::Clear, "C", KeyAction::ClearField, "", {0, 0}),
    key(GeneralControl::Backspace, "<-", KeyAction::DeleteLastChar, "", {0, 1}),
    key(GeneralControl::Off, "OFF", KeyAction::Close, "", {0, 4}),
    key(GeneralControl::MemoryClear, "MC", KeyAction::MemoryClear, "", {1, 4}).pressedBy("Ctrl+L"),
    key(GeneralControl::MemoryStore, "M+", KeyAction::MemoryStore, "", {2, 4}).pressedBy("Ctrl+P"),
    key(GeneralControl::MemoryRemove, "M-", KeyAction::MemoryRemove, "", {3, 4})
        .pressedBy("Ctrl+Q"),
    key(GeneralControl::Evaluate, "=", KeyAction::Calculate, "", {4, 4}),
}};

// Memory slots 1 to 6, captionless until they hold a value: the first row left to right,
// then the second row.
inline constexpr std::array<KeyDef, 6> kGeneralSlots{{
    key(GeneralControl::Slot1, "", KeyAction::MemoryRecall, "", {0, 0}).pressedBy("Ctrl+1"),
    key(GeneralControl::Slot2, "", KeyAction::MemoryRecall, "", {0, 1}).pressedBy("Ctrl+2"),
    key(GeneralControl::Slot3, "", KeyAction::MemoryRecall, "", {0, 2}).pressedBy("Ctrl+3"),
    key(GeneralControl::Slot4, "", KeyAction::MemoryRecall, "", {1, 0}).pressedBy("Ctrl+4"),
    key(GeneralControl::Slot5, "", KeyAction::MemoryRecall, "", {1, 1}).pressedBy("Ctrl+5"),
    key(GeneralControl::Slot6, "", KeyAction::MemoryRecall, "", {1, 2}).pressedBy("Ctrl+6"),
}};

}  // namespace numiko
