// Controls of the financial screen: the container's keypad and the fields of its four pages.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "shell/key_table.h"

namespace numiko {

enum class FinancialTemplate : int {
    Container = 135,
    Installment = 136,
    Deposit = 137,
    TimeValue = 140,
    Loan = 141,
};

enum class FinancialControl : int {
    Off = 1,
    Key1 = 1108,
    Key2 = 1109,
    Key3 = 1110,
    Key4 = 1111,
    Key5 = 1112,
    Key6 = 1113,
    Key7 = 1114,
    Key8 = 1115,
    Key9 = 1116,
    Key0 = 1117,
    Clear = 1118,  // C
    Key00 = 1119,
    Point = 1120,
    Backspace = 1121,  // <-
    Calculate = 1122,  // =
};

// The keypad under the tabs, one row per key, placed in a 4 x 4 grid.
inline constexpr std::array<KeyDef, 16> kFinancialKeys{{
    key(FinancialControl::Key7, "7", KeyAction::Insert, "7", {0, 0}),
    key(FinancialControl::Key8, "8", KeyAction::Insert, "8", {0, 1}),
    key(FinancialControl::Key9, "9", KeyAction::Insert, "9", {0, 2}),
    key(FinancialControl::Backspace, "<-", KeyAction::DeleteLastChar, "", {0, 3}),
    key(FinancialControl::Key4, "4", KeyAction::Insert, "4", {1, 0}),
    key(FinancialControl::Key5, "5", KeyAction::Insert, "5", {1, 1}),
    key(FinancialControl::Key6, "6", KeyAction::Insert, "6", {1, 2}),
    key(FinancialControl::Clear, "C", KeyAction::ClearField, "", {1, 3}),
    key(FinancialControl::Key1, "1", KeyAction::Insert, "1", {2, 0}),
    key(FinancialControl::Key2, "2", KeyAction::Insert, "2", {2, 1}),
    key(FinancialControl::Key3, "3", KeyAction::Insert, "3", {2, 2}),
    key(FinancialControl::Off, "OFF", KeyAction::Close, "", {2, 3}),
    key(FinancialControl::Key0, "0", KeyAction::Insert, "0", {3, 0}),
    key(FinancialControl::Key00, "00", KeyAction::Insert, "00", {3, 1}),
    key(FinancialControl::Point, ".", KeyAction::Insert, ".", {3, 2}),
    key(FinancialControl::Calculate, "=", KeyAction::Calculate, "", {3, 3}),
}};

// A page names its fields by these numbers.
template <typename Control>
constexpr int controlId(Control control) {
    return static_cast<int>(control);
}

// The "상세" button every page has.
inline constexpr int kScheduleButton = 1190;
// Under the results of every page: an amount in Korean and the buttons that copy it.
inline constexpr int kKoreanLine = 1191;
inline constexpr int kCopyWordsButton = 1192;
inline constexpr int kCopyUnitsButton = 1193;
// In the schedule window: its chart and the button that saves it.
inline constexpr int kBalanceChart = 1194;
inline constexpr int kSaveChartButton = 1195;

enum class DepositControl : int {
    RateEdit = 1014,
    MethodCombo = 1016,
    TaxEdit = 1084,
    PeriodEdit = 1085,
    PeriodUnitCombo = 1086,
    DepositEdit = 1087,
    MaturityEdit = 1088,
    PeriodCheck = 1098,
    DepositCheck = 1099,
    MaturityCheck = 1100,
    PrincipalTotal = 1101,
    InterestTotal = 1102,
    Yield = 1103,
    ApplyTaxCheck = 1104,
    InterestBeforeTax = 1140,
    TaxAmount = 1141,
    TaxPreset = 1142,  // one button a preset, from here on
    PeriodWords = 1145,
};

enum class InstallmentControl : int {
    RateEdit = 1014,
    MethodCombo = 1016,
    PeriodCheck = 1089,
    PaymentCheck = 1090,
    MaturityCheck = 1091,
    TaxEdit = 1092,
    PeriodEdit = 1093,
    PaymentEdit = 1094,
    MaturityEdit = 1095,
    PeriodUnitCombo = 1096,
    ApplyTaxCheck = 1097,
    PrincipalTotal = 1105,
    InterestTotal = 1106,
    Yield = 1107,
    InterestBeforeTax = 1150,
    TaxAmount = 1151,
    TaxPreset = 1152,  // one button a preset, from here on
    PeriodWords = 1155,
};

enum class LoanControl : int {
    RateEdit = 1014,
    MethodCombo = 1016,
    PrincipalEdit = 1130,
    TermEdit = 1131,
    TermUnitCombo = 1132,
    GraceEdit = 1133,
    GraceUnitCombo = 1134,
    MonthlyPayment = 1135,
    FirstPayment = 1136,
    LastPayment = 1137,
    InterestTotal = 1138,
    TotalPaid = 1139,
};

enum class TimeValueControl : int {
    AmountEdit = 1014,
    KindCombo = 1016,
    YearsEdit = 1110,
    RateEdit = 1111,
    ResultEdit = 1112,
    Explanation = 1113,
};

}  // namespace numiko
