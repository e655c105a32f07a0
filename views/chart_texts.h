// Texts every chart window shares: saving the chart as a PNG picture.
#pragma once

#include <string_view>

namespace numiko::chart_texts {

inline constexpr std::string_view kSaveChart = "그림 저장";
inline constexpr std::string_view kSaveChartTitle = "그래프를 PNG 그림으로 저장";
inline constexpr std::string_view kPngFilter = "PNG 그림 (*.png)";
inline constexpr std::string_view kChartNotSaved = "그림을 저장하지 못했습니다.";

}  // namespace numiko::chart_texts
