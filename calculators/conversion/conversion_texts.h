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

}  // namespace numiko::conversion_texts
