// Controls of the equation solver: the container's keys and the page's fields.
#pragma once

#include <array>

#include "shell/key_table.h"

namespace numiko {

// These template numbers become the object names of the dialog and the page through dialogName.
inline constexpr int kEquationDialogTemplate = 147;
inline constexpr int kEquationPageTemplate = 148;

// Each value becomes a widget's object name through controlName; Off is 1, and the rest run from
// 1114, first the keypad and then the page.
enum class EquationControl : int {
    // The keypad table below binds Off to KeyAction::Close.
    Off = 1,
    Tabs = 1114,
    // The table below makes each digit key insert its digit into the current field; the ids run
    // 1115 to 1124 in the order 1 to 9, then 0.
    Key1 = 1115,
    Key2 = 1116,
    Key3 = 1117,
    Key4 = 1118,
    Key5 = 1119,
    Key6 = 1120,
    Key7 = 1121,
    Key8 = 1122,
    Key9 = 1123,
    Key0 = 1124,
    Clear = 1125,  // C
    Minus = 1126,
    Backspace = 1127,  // <-
    Point = 1128,
    Solve = 1129,  // =
    // The page.
    Degree = 1142,
    EditA = 1143,
    EditB = 1144,
    EditC = 1145,
    EditD = 1146,
    Formula = 1147,
    // EditE comes after Formula, so the edit ids do not form one block from A to E, and the page
    // view maps coefficients to ids through its own table.
    EditE = 1148,
    Result = 1149,
    // Chart, SaveChart and ChartButton name the chart view, its save button and the toggle that
    // shows it.
    Chart = 1150,
    SaveChart = 1151,
    ChartButton = 1152,
};

// The container's keypad, 5 columns by 4 rows: "=" is three rows high at the right, "0"
// three columns wide at the bottom.
inline constexpr std::array<KeyDef, 16> kEquationKeys{{
    key(EquationControl::Key7, "7", KeyAction::Insert, "7", {0, 0}),
    key(EquationControl::Key8, "8", KeyAction::Insert, "8", {0, 1}),
    key(EquationControl::Key9, "9", KeyAction::Insert, "9", {0, 2}),
    key(EquationControl::Backspace, "<-", KeyAction::DeleteLastChar, "", {0, 3}),
    key(EquationControl::Off, "Off", KeyAction::Close, "", {0, 4}),
    key(EquationControl::Key4, "4", KeyAction::Insert, "4", {1, 0}),
    key(EquationControl::Key5, "5", KeyAction::Insert, "5", {1, 1}),
    key(EquationControl::Key6, "6", KeyAction::Insert, "6", {1, 2}),
    key(EquationControl::Clear, "C", KeyAction::ClearField, "", {1, 3}),
    key(EquationControl::Solve, "=", KeyAction::Calculate, "", {1, 4, 3, 1}),
    key(EquationControl::Key1, "1", KeyAction::Insert, "1", {2, 0}),
    key(EquationControl::Key2, "2", KeyAction::Insert, "2", {2, 1}),
    key(EquationControl::Key3, "3", KeyAction::Insert, "3", {2, 2}),
    key(EquationControl::Minus, "-", KeyAction::Insert, "-", {2, 3}),
    key(EquationControl::Key0, "0", KeyAction::Insert, "0", {3, 0, 1, 3}),
    key(EquationControl::Point, ".", KeyAction::Insert, ".", {3, 3}),
}};

}  // namespace numiko
