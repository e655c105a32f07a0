// Controls of the general calculator and the text each input key puts into the expression.
#pragma once

#include <array>
#include <string_view>

namespace numiko {

inline constexpr int kGeneralDialogTemplate = 130;

enum class GeneralControl : int {
    Display = 1001,
    Key1 = 1002,
    Key2 = 1003,
    Key3 = 1004,
    Plus = 1005,
    MemoryStore = 1006,  // M+
    Key4 = 1007,
    Key5 = 1008,
    Key6 = 1009,
    Minus = 1010,
    MemoryRemove = 1011,  // M-
    Slot1 = 1013,
    Key7 = 1017,
    Key8 = 1018,
    Key9 = 1019,
    Multiply = 1020,
    MemoryClear = 1021,  // MC
    Key0 = 1022,
    Key00 = 1023,
    Point = 1024,
    Divide = 1025,
    Evaluate = 1026,  // =
    OpenParen = 1027,
    CloseParen = 1028,
    Clear = 1029,      // C
    Backspace = 1030,  // <-
    Off = 1031,
    Slot2 = 1034,
    Slot3 = 1035,
    Slot4 = 1036,
    Slot5 = 1037,
    Slot6 = 1038,
};

struct GeneralInputKey {
    GeneralControl id;
    std::string_view caption;
    std::string_view text;  // inserted at the caret
};

inline constexpr std::array<GeneralInputKey, 18> kGeneralInputKeys{{
    {GeneralControl::Key0, "0", "0"},
    {GeneralControl::Key00, "00", "00"},
    {GeneralControl::Key1, "1", "1"},
    {GeneralControl::Key2, "2", "2"},
    {GeneralControl::Key3, "3", "3"},
    {GeneralControl::Key4, "4", "4"},
    {GeneralControl::Key5, "5", "5"},
    {GeneralControl::Key6, "6", "6"},
    {GeneralControl::Key7, "7", "7"},
    {GeneralControl::Key8, "8", "8"},
    {GeneralControl::Key9, "9", "9"},
    {GeneralControl::Point, ".", "."},
    {GeneralControl::Plus, "+", " + "},
    {GeneralControl::Minus, "-", " - "},
    {GeneralControl::Multiply, "X", " * "},
    {GeneralControl::Divide, "÷", " / "},
    {GeneralControl::OpenParen, "(", " ( "},
    {GeneralControl::CloseParen, ")", " ) "},
}};

// Memory slots 1 to 6: the first row left to right, then the second row.
inline constexpr std::array<GeneralControl, 6> kGeneralSlotKeys{
    GeneralControl::Slot1, GeneralControl::Slot2, GeneralControl::Slot3,
    GeneralControl::Slot4, GeneralControl::Slot5, GeneralControl::Slot6};

}  // namespace numiko
