// Texts of the statistics data window's histogram; the window's other texts are in
// scientific_texts.h.
#pragma once

#include <string_view>

namespace numiko::statistics_texts {

// The line over the histogram: the number of bins, then their width.
inline constexpr std::string_view kBinsCaption = "구간 {}개, 너비 {}";
inline constexpr std::string_view kNoValues = "통계 데이터가 없습니다.";
inline constexpr std::string_view kTooLargeToDraw =
    "너무 큰 값이 있어 히스토그램을 그릴 수 없습니다.";
inline constexpr std::string_view kComputing = "히스토그램을 계산하는 중입니다.";

}  // namespace numiko::statistics_texts
