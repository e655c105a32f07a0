// Texts of the general calculator screen; key captions are in its key table.
#pragma once

#include <string_view>

#include "shell/evaluation.h"

namespace numiko::general_texts {

inline constexpr std::string_view kTitle = "일반 계산기";
inline constexpr std::string_view kEvaluationError = numiko::kEvaluationError;

}  // namespace numiko::general_texts
