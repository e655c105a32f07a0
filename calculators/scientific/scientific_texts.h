// Texts of the scientific calculator and its two list dialogs; key captions are in its key
// table.
#pragma once

#include <array>
#include <string_view>

#include "shell/evaluation.h"

namespace numiko::scientific_texts {

inline constexpr std::string_view kTitle = "공학용 계산기";
inline constexpr std::string_view kEvaluationError = numiko::kEvaluationError;

struct RadixChoice {
    std::string_view caption;
    int radix;
};
// The radix list, in the order it shows them.
inline constexpr std::array<RadixChoice, 4> kRadixChoices{{
    {"10진수", 10},
    {"2진수", 2},
    {"8진수", 8},
    {"16진수", 16},
}};

inline constexpr std::string_view kRadian = "R";
inline constexpr std::string_view kCorrection = "A";
inline constexpr std::string_view kDigitsCaption = "소수 자릿수";
inline constexpr std::string_view kMemoryCaption = "메모리";

// Loading statistics values: the open-file dialog's title and filter (pairs of name and
// pattern).
inline constexpr std::string_view kLoadTitle = "통계 데이터 파일 열기";
inline constexpr std::string_view kLoading = "통계 데이터 파일을 읽는 중입니다...";
// The file could not be read, or holds a number the radix cannot hold; nothing was added.
inline constexpr std::string_view kLoadFailed =
    "통계 데이터 파일을 읽을 수 없습니다. 파일과 진법을 확인해 주세요.";
inline constexpr std::string_view kDataFileFilter =
    "CSV Files (*.csv)|*.csv|Text Files (*.txt)|*.txt|All Files (*.*)|*.*||";

// The statistics data dialog.
inline constexpr std::string_view kDataTitle = "통계 데이터";
inline constexpr std::string_view kDataColumn = "통계 데이터";
inline constexpr std::string_view kDelete = "삭제";
inline constexpr std::string_view kClose = "닫기";

// The expression history dialog.
inline constexpr std::string_view kHistoryTitle = "이전 수식";
inline constexpr std::string_view kOk = "확인";
inline constexpr std::string_view kCancel = "취소";

}  // namespace numiko::scientific_texts
