// Texts of the equation solver screen; key captions are in its key table.
#pragma once

#include <array>
#include <string_view>

namespace numiko::equation_texts {

inline constexpr std::string_view kTitle = "방정식 풀이";
inline constexpr std::string_view kTabTitle = "1-4차방정식";
inline constexpr std::string_view kDegreeLabel = "방정식 종류";
inline constexpr std::array<std::string_view, 4> kDegrees{"1차 방정식", "2차 방정식", "3차 방정식",
                                                          "4차 방정식"};
inline constexpr std::array<std::string_view, 5> kFieldLabels{"A=", "B=", "C=", "D=", "E="};

inline constexpr std::array<std::string_view, 5> kMissingCoefficient{
    "A항의 값을 입력시켜 주세요.", "B항의 값을 입력시켜 주세요.", "C항의 값을 입력시켜 주세요.",
    "D항의 값을 입력시켜 주세요.", "E항의 값을 입력시켜 주세요."};

inline constexpr std::string_view kDoubleRoot = "중근입니다.";
inline constexpr std::string_view kTripleRoot = "삼중근입니다.";
inline constexpr std::string_view kQuadrupleRoot = "사중근입니다.";
// Double precision cannot hold the third or fourth degree's computation for these
// coefficients.
inline constexpr std::string_view kCubicOutOfRange =
    "계수가 너무 크거나 작아서 배정도 실수로는 이 방정식을 풀 수 없습니다.";
// Ax + B = 0 with A = 0: no x satisfies B = 0 for B other than 0, every x does for B = 0.
inline constexpr std::string_view kNoSolution = "A가 0이고 B가 0이 아니므로 해가 없습니다.";
// The chart of the equation, shown in place of the roots; saving it is in views/chart_texts.h.
inline constexpr std::string_view kChartButton = "그래프";
inline constexpr std::string_view kEveryNumberSolves = "A와 B가 모두 0이므로 모든 수가 해입니다.";

}  // namespace numiko::equation_texts
