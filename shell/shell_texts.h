// Texts of the main window: home form, toolbar tips and the About box.
#pragma once

#include <string_view>

namespace numiko::shell_texts {

inline constexpr std::string_view kProductName = "Numiko";
inline constexpr std::string_view kVersionLine = "Numiko 1.0";
inline constexpr std::string_view kWindowTitle = "Numiko";

inline constexpr std::string_view kHomeTitle = "Numiko 계산기 모음  버전 1.0";
inline constexpr std::string_view kHomeNotices[] = {
    "이 프로그램은 자유롭게 사용할 수 있으며, 계산 결과는 참고용으로만 사용하십시오.",
    "메뉴의 \"도구 > 프로그래밍\"에서 직접 작성한 프로그램을 불러와 실행할 수 있습니다.",
    "만든 사람: Numiko 개발팀",
};

inline constexpr std::string_view kAboutTitle = "Numiko 버전 정보";
inline constexpr std::string_view kHowToTitle = "사용방법";
inline constexpr std::string_view kOk = "확인";

inline constexpr std::string_view kTipCut = "잘라내기";
inline constexpr std::string_view kTipCopy = "복사";
inline constexpr std::string_view kTipPaste = "붙여넣기";
inline constexpr std::string_view kTipAbout = "Numiko에 대해서";
// The calculators' display: copies the last result rather than the selection.
inline constexpr std::string_view kCopyResult = "결과 복사";
// The mark beside a result that is not the exact value, and its tooltip: why, then the value.
inline constexpr std::string_view kInexactMark = "≈";
inline constexpr std::string_view kFractionCutNote = "소수 자릿수에 맞춰 잘라서 보여 줍니다.";
inline constexpr std::string_view kOtherRadixNote = "이 진법으로는 정수 부분만 보여 줍니다.";
inline constexpr std::string_view kDigitsLostNote =
    "계산 중에 수의 정밀도를 넘는 자릿수를 버렸습니다.";
inline constexpr std::string_view kStoredValueCaption = "저장된 값:";
inline constexpr std::string_view kNotBuiltYet = "이 화면은 아직 준비 중입니다.";

// A settings file could not be written (its folder is read-only, say); its path follows.
inline constexpr std::string_view kSettingsNotWritten =
    "설정 파일을 저장할 수 없습니다. 이번 실행에서 바꾼 설정은 프로그램을 닫을 때까지만 "
    "유지됩니다.";
// numiko --reset-settings: what the option does, and a file it could not remove.
inline constexpr std::string_view kResetSettingsOption =
    "저장된 설정과 데이터를 모두 지우고 처음 설치한 상태로 시작합니다.";
inline constexpr std::string_view kSettingsNotRemoved = "설정 파일을 지울 수 없습니다";

}  // namespace numiko::shell_texts
