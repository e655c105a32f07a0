// Controls of the unit conversion screen: the container's keypad and the ids of both pages.
#pragma once

#include <array>

#include "shell/key_table.h"

namespace numiko {

inline constexpr int kConversionDialogTemplate = 142;
inline constexpr int kUnitPageTemplate = 143;
inline constexpr int kCurrencyPageTemplate = 146;

enum class ConversionControl : int {
    Off = 1,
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
    Key00 = 1126,
    Point = 1127,
    Backspace = 1128,  // <-
    Calculate = 1129,  // =
    Tabs = 1130,
};

// The keypad under the tabs, 4 x 4; every key goes to the selected page.
inline constexpr std::array<KeyDef, 16> kConversionKeys{{
    key(ConversionControl::Key0, "0", KeyAction::Insert, "0", {3, 0}),
    key(ConversionControl::Key00, "00", KeyAction::Insert, "00", {3, 1}),
    key(ConversionControl::Key1, "1", KeyAction::Insert, "1", {2, 0}),
    key(ConversionControl::Key2, "2", KeyAction::Insert, "2", {2, 1}),
    key(ConversionControl::Key3, "3", KeyAction::Insert, "3", {2, 2}),
    key(ConversionControl::Key4, "4", KeyAction::Insert, "4", {1, 0}),
    key(ConversionControl::Key5, "5", KeyAction::Insert, "5", {1, 1}),
    key(ConversionControl::Key6, "6", KeyAction::Insert, "6", {1, 2}),
    key(ConversionControl::Key7, "7", KeyAction::Insert, "7", {0, 0}),
    key(ConversionControl::Key8, "8", KeyAction::Insert, "8", {0, 1}),
    key(ConversionControl::Key9, "9", KeyAction::Insert, "9", {0, 2}),
    key(ConversionControl::Point, ".", KeyAction::Insert, ".", {3, 2}),
    key(ConversionControl::Backspace, "<-", KeyAction::DeleteLastChar, "", {0, 3}),
    key(ConversionControl::Clear, "C", KeyAction::ClearField, "", {1, 3}),
    key(ConversionControl::Calculate, "=", KeyAction::Calculate, "", {2, 3}),
    key(ConversionControl::Off, "OFF", KeyAction::Close, "", {3, 3}),
}};

// The units page.
enum class UnitControl : int {
    Value = 1014,
    Kind = 1016,
    FromUnit = 1131,
    Result = 1132,
    ToUnit = 1133,
};

// The currency page. The four edits a key can act on are the ones that take the focus.
enum class CurrencyControl : int {
    Amount = 1014,
    First = 1016,
    Converted = 1134,
    Second = 1135,
    Rate = 1136,
    PairLabel = 1137,
    FirstPriceLabel = 1138,
    FirstPrice = 1139,
    SecondPrice = 1140,
    SecondPriceLabel = 1141,
    FirstPriceDate = 1142,  // when the price beside it was last edited
    SecondPriceDate = 1143,
    BuiltInPrices = 1144,  // "기본값으로"
    KoreanLine = 1145,     // the converted amount in Korean
    CopyWords = 1146,      // "한글 금액 복사"
    CopyUnits = 1147,      // "만/억/조 복사"
};

}  // namespace numiko
