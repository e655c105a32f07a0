// Controls of the scientific calculator and its key table.
#pragma once

#include <array>
#include <string_view>

#include "shell/key_table.h"

namespace numiko {

// The control enums below are numbered within their own dialog, so one value can name different
// controls. 1081 is the statistics dialog's Histogram and the history dialog's List, and 1082 is
// SaveHistogram and the scientific Radian box. These three template numbers tell the dialogs
// apart.
inline constexpr int kScientificDialogTemplate = 131;
inline constexpr int kStatisticsDataDialogTemplate = 133;
inline constexpr int kExpressionHistoryDialogTemplate = 134;

// The statistics data dialog.
enum class StatisticsDataControl : int {
    Close = 1,  // 닫기
    List = 1077,
    Delete = 1080,  // 삭제
    Histogram = 1081,
    SaveHistogram = 1082,  // 그림 저장
};

// The expression history dialog.
enum class ExpressionHistoryControl : int {
    // Ok shares the value 1 with the statistics dialog's Close.
    Ok = 1,
    Cancel = 2,
    List = 1081,
};

// The values from MemoryStore to Clear follow the keypad table row by row: value − 1021 is row × 6
// + column. Key7 = 1051 gives 30, which is row 5, column 0, and Clear = 1074 gives 53, which is
// row 8, column 5. Display, the two lists, the digit controls and the two check boxes lie outside
// that run.
enum class ScientificControl : int {
    Display = 1014,
    RadixList = 1016,
    MemoryList = 1017,
    MemoryStore = 1021,   // M+
    MemoryRemove = 1022,  // M-
    MemoryClear = 1023,   // MC
    // PB and Data (1055) are Command keys in the keypad table with no code, like Shift, so they
    // put nothing into the code string themselves.
    History = 1024,       // PB
    Backspace = 1025,     // <-
    // OFF closes the window through KeyAction::Close. Backspace, = and C likewise act through
    // their KeyAction rather than a code.
    Off = 1026,
    // Sin, Cos and Tan insert one code each (G, g and m) in either angle mode; the translator
    // picks the degree or radian name when it reads them. No inserted code here or in kShiftedKeys
    // is a letter from A to F in either case, so none collides with a radix-16 digit.
    Sin = 1027,
    Power = 1028,
    Reciprocal = 1029,
    ExpPower = 1030,
    TenPower = 1031,
    // And, Or, Xor, Lsft, Rsft, Not, Mod, % and ppm insert L, l, r, v, x, y, M, N and z.
    // insertImplicitMultiplication never writes an implied "*" next to these codes.
    And = 1032,
    Cos = 1033,
    Cube = 1034,
    SquareRoot = 1035,
    Factorial = 1036,
    E = 1037,
    Or = 1038,
    Tan = 1039,
    Square = 1040,
    Log = 1041,
    Combinations = 1042,
    Pi = 1043,
    Xor = 1044,
    OpenParen = 1045,
    CloseParen = 1046,
    Ln = 1047,
    Permutations = 1048,
    Shift = 1049,
    ShiftLeft = 1050,
    Key7 = 1051,
    Key8 = 1052,
    Key9 = 1053,
    Plus = 1054,
    Data = 1055,
    ShiftRight = 1056,
    Key4 = 1057,
    Key5 = 1058,
    Key6 = 1059,
    Minus = 1060,
    Percent = 1061,
    Not = 1062,
    Key1 = 1063,
    Key2 = 1064,
    Key3 = 1065,
    // The caption is the letter X, but the key inserts "*" and is typed as "*". The power captions
    // Xⁿ, X³ and X² use the same letter.
    Multiply = 1066,
    Ppm = 1067,
    Mod = 1068,
    Key0 = 1069,
    // One press inserts the two codes "00".
    Key00 = 1070,
    Point = 1071,
    Divide = 1072,
    Evaluate = 1073,  // =
    Clear = 1074,     // C
    DigitsShown = 1075,
    DigitsStepper = 1076,
    // The two check boxes lie outside the key run. Their states choose between degrees and radians
    // (degreesToRadians, radiansToDegrees) and whether correctRounding applies.
    Radian = 1082,      // check box "R"
    Correction = 1150,  // check box "A"
};

// The keys in a grid of six columns, one row each; an Insert key's text is the code it
// inserts, a key with a shifted caption does something else under Shift (kShiftedKeys).
inline constexpr std::array<KeyDef, 54> kScientificKeypad{{
    key(ScientificControl::MemoryStore, "M+", KeyAction::MemoryStore, "", {0, 0})
        .pressedBy("Ctrl+P"),
    key(ScientificControl::MemoryRemove, "M-", KeyAction::MemoryRemove, "", {0, 1})
        .pressedBy("Ctrl+Q"),
    key(ScientificControl::MemoryClear, "MC", KeyAction::MemoryClear, "", {0, 2})
        .pressedBy("Ctrl+L"),
    key(ScientificControl::History, "PB", KeyAction::Command, "", {0, 3}).pressedBy("Ctrl+H"),
    key(ScientificControl::Backspace, "<-", KeyAction::DeleteLastChar, "", {0, 4}),
    key(ScientificControl::Off, "OFF", KeyAction::Close, "", {0, 5}),
    key(ScientificControl::Sin, "Sin", KeyAction::Insert, "G", {1, 0}).pressedBy("Alt+S"),
    key(ScientificControl::Power, "Xⁿ", KeyAction::Insert, "H", {1, 1}).typedAs("^"),
    key(ScientificControl::Reciprocal, "1/x", KeyAction::Insert, "I", {1, 2}).pressedBy("Alt+I"),
    key(ScientificControl::ExpPower, "eⁿ", KeyAction::Insert, "J", {1, 3}, "lbn")
        .pressedBy("Alt+E"),
    key(ScientificControl::TenPower, "10ⁿ", KeyAction::Insert, "K", {1, 4}, "S.p")
        .pressedBy("Alt+0"),
    key(ScientificControl::And, "And", KeyAction::Insert, "L", {1, 5}, "atan").pressedBy("Alt+A"),
    key(ScientificControl::Cos, "Cos", KeyAction::Insert, "g", {2, 0}).pressedBy("Alt+C"),
    key(ScientificControl::Cube, "X³", KeyAction::Insert, "h", {2, 1}).pressedBy("Alt+3"),
    key(ScientificControl::SquareRoot, "√", KeyAction::Insert, "i", {2, 2}).pressedBy("Alt+R"),
    key(ScientificControl::Factorial, "n!", KeyAction::Insert, "j", {2, 3}).typedAs("!"),
    key(ScientificControl::E, "e", KeyAction::Insert, "k", {2, 4}, "acos").pressedBy("Alt+Shift+E"),
    key(ScientificControl::Or, "Or", KeyAction::Insert, "l", {2, 5}, "sinh").pressedBy("Alt+O"),
    key(ScientificControl::Tan, "Tan", KeyAction::Insert, "m", {3, 0}).pressedBy("Alt+T"),
    key(ScientificControl::Square, "X²", KeyAction::Insert, "n", {3, 1}).pressedBy("Alt+2"),
    key(ScientificControl::Log, "Log", KeyAction::Insert, "o", {3, 2}).pressedBy("Alt+L"),
    key(ScientificControl::Combinations, "nCr", KeyAction::Insert, "p", {3, 3})
        .pressedBy("Alt+Shift+C"),
    key(ScientificControl::Pi, "pi(π)", KeyAction::Insert, "q", {3, 4}, "asin").pressedBy("Alt+P"),
    key(ScientificControl::Xor, "Xor", KeyAction::Insert, "r", {3, 5}, "Load").pressedBy("Alt+X"),
    key(ScientificControl::OpenParen, "(", KeyAction::Insert, "(", {4, 0}),
    key(ScientificControl::CloseParen, ")", KeyAction::Insert, ")", {4, 1}),
    key(ScientificControl::Ln, "Ln", KeyAction::Insert, "s", {4, 2}).pressedBy("Alt+N"),
    key(ScientificControl::Permutations, "nPr", KeyAction::Insert, "t", {4, 3})
        .pressedBy("Alt+Shift+P"),
    key(ScientificControl::Shift, "Shift", KeyAction::Shift, "", {4, 4}).pressedBy("Alt+F"),
    key(ScientificControl::ShiftLeft, "Lsft", KeyAction::Insert, "v", {4, 5}, "D.V")
        .pressedBy("Alt+Left"),
    key(ScientificControl::Key7, "7", KeyAction::Insert, "7", {5, 0}),
    key(ScientificControl::Key8, "8", KeyAction::Insert, "8", {5, 1}),
    key(ScientificControl::Key9, "9", KeyAction::Insert, "9", {5, 2}),
    key(ScientificControl::Plus, "+", KeyAction::Insert, "+", {5, 3}),
    key(ScientificControl::Data, "Data", KeyAction::Command, "", {5, 4}).pressedBy("Alt+D"),
    key(ScientificControl::ShiftRight, "Rsft", KeyAction::Insert, "x", {5, 5}, "Sum")
        .pressedBy("Alt+Right"),
    key(ScientificControl::Key4, "4", KeyAction::Insert, "4", {6, 0}),
    key(ScientificControl::Key5, "5", KeyAction::Insert, "5", {6, 1}),
    key(ScientificControl::Key6, "6", KeyAction::Insert, "6", {6, 2}),
    key(ScientificControl::Minus, "-", KeyAction::Insert, "-", {6, 3}),
    key(ScientificControl::Percent, "%", KeyAction::Insert, "N", {6, 4}, "cosh").typedAs("%"),
    key(ScientificControl::Not, "Not", KeyAction::Insert, "y", {6, 5}, "Avg")
        .pressedBy("Alt+Shift+N"),
    key(ScientificControl::Key1, "1", KeyAction::Insert, "1", {7, 0}),
    key(ScientificControl::Key2, "2", KeyAction::Insert, "2", {7, 1}),
    key(ScientificControl::Key3, "3", KeyAction::Insert, "3", {7, 2}),
    key(ScientificControl::Multiply, "X", KeyAction::Insert, "*", {7, 3}).typedAs("*"),
    key(ScientificControl::Ppm, "ppm", KeyAction::Insert, "z", {7, 4}, "tanh")
        .pressedBy("Alt+Shift+M"),
    key(ScientificControl::Mod, "Mod", KeyAction::Insert, "M", {7, 5}, "S.d").pressedBy("Alt+M"),
    key(ScientificControl::Key0, "0", KeyAction::Insert, "0", {8, 0}),
    key(ScientificControl::Key00, "00", KeyAction::Insert, "00", {8, 1}),
    key(ScientificControl::Point, ".", KeyAction::Insert, ".", {8, 2}),
    key(ScientificControl::Divide, "÷", KeyAction::Insert, "/", {8, 3}).typedAs("/"),
    key(ScientificControl::Evaluate, "=", KeyAction::Calculate, "", {8, 4}),
    key(ScientificControl::Clear, "C", KeyAction::ClearField, "", {8, 5}),
}};

// What a key with a shifted caption does while Shift is on.
enum class ShiftedAction {
    Insert,                     // the code below
    LoadData,                   // "Load": values from a file
    ShowData,                   // "D.V": the data dialog
    InsertSum,                  // "Sum"
    InsertMean,                 // "Avg"
    // S.d divides the squared differences by count − 1 and S.p divides them by count
    // (StatisticsData::deviation), so S.d needs two values and S.p needs one.
    InsertSampleDeviation,      // "S.d"
    InsertPopulationDeviation,  // "S.p"
};

// There is one row for each keypad key with a shifted caption, 13 in all, and each action matches
// its caption. "Load" loads values and "D.V" shows the data. "Sum", "Avg", "S.d" and "S.p" insert
// those statistics, and the remaining rows insert a code.
struct ShiftedKey {
    ScientificControl id;
    ShiftedAction action;
    // Empty for every row whose action is not Insert.
    std::u32string_view code;  // Insert: the code it inserts
};

// The rows follow no id order, so finding a key's row means a scan. A new shifted caption in the
// keypad table needs its own row here and a larger count. The seven inserted codes S, u, w, O, P,
// Q and R are not the code of any unshifted key.
inline constexpr std::array<ShiftedKey, 13> kShiftedKeys{{
    {ScientificControl::ExpPower, ShiftedAction::Insert, U"S"},
    {ScientificControl::TenPower, ShiftedAction::InsertPopulationDeviation, U""},
    {ScientificControl::Pi, ShiftedAction::Insert, U"u"},
    {ScientificControl::E, ShiftedAction::Insert, U"w"},
    {ScientificControl::And, ShiftedAction::Insert, U"O"},
    {ScientificControl::Or, ShiftedAction::Insert, U"P"},
    {ScientificControl::Percent, ShiftedAction::Insert, U"Q"},
    {ScientificControl::Ppm, ShiftedAction::Insert, U"R"},
    {ScientificControl::Xor, ShiftedAction::LoadData, U""},
    {ScientificControl::ShiftLeft, ShiftedAction::ShowData, U""},
    {ScientificControl::ShiftRight, ShiftedAction::InsertSum, U""},
    {ScientificControl::Not, ShiftedAction::InsertMean, U""},
    {ScientificControl::Mod, ShiftedAction::InsertSampleDeviation, U""},
}};

}  // namespace numiko
