// The command-line programs' texts, kept together.
#pragma once

#include <string_view>

namespace numiko::cli_texts {

inline constexpr std::string_view kRunUsage =
    "사용법: numiko-run [--function NAME] [--radix N] [--decimal] [--print] FILE";
inline constexpr std::string_view kCalcUsage =
    "사용법: numiko-calc [--radix N] [--digits N] [EXPR]";

inline constexpr std::string_view kOutputFailed = "출력을 쓸 수 없습니다.";

}  // namespace numiko::cli_texts
