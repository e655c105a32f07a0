// Texts of the programming screen, exactly as it shows them.
#pragma once

#include <string_view>

namespace numiko::programming_texts {

inline constexpr std::string_view kTitle = "프로그래밍";
inline constexpr std::string_view kEditorTab = "프로그램";
inline constexpr std::string_view kConsoleTab = "실행콘솔";

inline constexpr std::string_view kLoad = "Load";
inline constexpr std::string_view kSave = "Save";
inline constexpr std::string_view kRun = "Run";
inline constexpr std::string_view kStop = "Stop";

// A new program: main with an empty body.
inline constexpr std::string_view kNewProgram = "main()\r\n{\r\n\r\n}\r\n";

inline constexpr std::string_view kOpenFailed = "파일을 열기 실패";
inline constexpr std::string_view kNothingToSave = "저장시킬 프로그램이 없습니다.";
inline constexpr std::string_view kCannotSave = "파일을 열 수가 없습니다.";
inline constexpr std::string_view kStillRunning = "기존의 프로그램이 아직 종료 되지 않았습니다.";
inline constexpr std::string_view kRunError = "에러";

// The file dialogs' filter, in Qt's syntax.
inline constexpr std::string_view kFileFilter =
    "CM Files (*.cm);;Text Files (*.txt);;All Files (*)";
inline constexpr std::string_view kOpenCaption = "프로그램 열기";
inline constexpr std::string_view kSaveCaption = "프로그램 저장";

}  // namespace numiko::programming_texts
