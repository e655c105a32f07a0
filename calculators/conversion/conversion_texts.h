// Texts of the unit conversion screen; key captions are in its key table, unit and currency
// names in their tables.
#pragma once

#include <string_view>

namespace numiko::conversion_texts {

inline constexpr std::string_view kTitle = "단위변환 계산기";
inline constexpr std::string_view kUnitTab = "측정단위";
inline constexpr std::string_view kCurrencyTab = "환율";

inline constexpr std::string_view kKindLabel = "종류";
inline constexpr std::string_view kValueMissing = "변환시키려는 값을 입력시켜 주세요";

inline constexpr std::string_view kRateCaption = "현재 적용 환율";
inline constexpr std::string_view kWon = "원";
inline constexpr std::string_view kPriceSuffix = "가격";  // "%s가격"

// Beside each price: the built-in one, or the day the user last typed it ("2025-03-04 수정").
inline constexpr std::string_view kBuiltInPrice = "기본값";
inline constexpr std::string_view kEditedSuffix = " 수정";
// The action that gives every currency its built-in price again, and its question.
inline constexpr std::string_view kRestorePrices = "기본값으로";
inline constexpr std::string_view kRestorePricesTip =
    "모든 통화의 가격을 내장된 기본값으로 되돌립니다";
inline constexpr std::string_view kAskRestorePrices =
    "직접 입력한 가격을 모두 지우고 모든 통화의 가격을 내장된 기본값으로 되돌릴까요?";
inline constexpr std::string_view kRestoreAnswer = "되돌리기";
inline constexpr std::string_view kCancelAnswer = "취소";

}  // namespace numiko::conversion_texts
