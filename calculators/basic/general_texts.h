// Texts of the general calculator screen.
#pragma once

#include <string_view>

namespace numiko::general_texts {

inline constexpr std::string_view kTitle = "일반 계산기";
inline constexpr std::string_view kEvaluationError = "수식입력이 잘못되었거나 에러 입니다.";
inline constexpr std::string_view kCaptionClear = "C";
inline constexpr std::string_view kCaptionBackspace = "<-";
inline constexpr std::string_view kCaptionEvaluate = "=";
inline constexpr std::string_view kCaptionMemoryStore = "M+";
inline constexpr std::string_view kCaptionMemoryRemove = "M-";
inline constexpr std::string_view kCaptionMemoryClear = "MC";
inline constexpr std::string_view kCaptionOff = "OFF";

}  // namespace numiko::general_texts
