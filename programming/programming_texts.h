// Texts of the programming screen, exactly as it shows them.
#pragma once

#include <cerrno>
#include <string_view>

namespace numiko::programming_texts {

inline constexpr std::string_view kTitle = "프로그래밍";
inline constexpr std::string_view kEditorTab = "프로그램";
inline constexpr std::string_view kConsoleTab = "실행콘솔";

inline constexpr std::string_view kLoad = "Load";
inline constexpr std::string_view kSave = "Save";
inline constexpr std::string_view kRun = "Run";
inline constexpr std::string_view kStop = "Stop";
// The list of files loaded or saved lately, newest first.
inline constexpr std::string_view kRecentFiles = "최근 파일";

// A new program: main with an empty body.
inline constexpr std::string_view kNewProgram = "main()\r\n{\r\n\r\n}\r\n";

inline constexpr std::string_view kOpenFailed = "파일을 열기 실패";
inline constexpr std::string_view kNothingToSave = "저장시킬 프로그램이 없습니다.";
inline constexpr std::string_view kCannotSave = "파일을 열 수가 없습니다.";
inline constexpr std::string_view kStillRunning = "기존의 프로그램이 아직 종료 되지 않았습니다.";
inline constexpr std::string_view kRunError = "에러";

// What a failed load or save says, above the file's name and the reason.
inline constexpr std::string_view kNotText = "텍스트 파일이 아니어서 열지 않았습니다.";
inline constexpr std::string_view kHasNul = "NUL 문자가 들어 있습니다.";
inline constexpr std::string_view kNeitherEncoding = "UTF-8도 CP949도 아닌 바이트가 있습니다.";
inline constexpr std::string_view kReadOnlyFile = "읽기 전용 파일이라 저장하지 않았습니다.";
inline constexpr std::string_view kWriteFailed =
    "파일을 저장하지 못했습니다. 원래 내용은 그대로입니다.";
inline constexpr std::string_view kSavedAsUtf8 =
    "CP949로 나타낼 수 없는 문자가 있어 UTF-8로 저장했습니다.";
// Programs past the editor's sizes: the reason a file is not opened, and what an edit that
// would pass them is told.
inline constexpr std::string_view kTooLargeToOpen = "프로그램이 너무 커서 열지 않았습니다.";
inline constexpr std::string_view kProgramTooLarge =
    "프로그램은 2,000,000자까지 편집할 수 있습니다.";
inline constexpr std::string_view kLineTooLong = "한 줄은 10,000자까지 편집할 수 있습니다.";
inline constexpr std::string_view kLineTooLongAt = "번째 줄이 10,000자를 넘습니다.";
inline constexpr std::string_view kFileLabel = "파일: ";
inline constexpr std::string_view kReasonLabel = "원인: ";

// The reasons for the system's errors a load or save meets; any other is named by number.
struct FileErrorReason {
    int error;
    std::string_view text;
};
inline constexpr FileErrorReason kFileErrorReasons[] = {
    {EACCES, "권한이 없습니다."},
    {EPERM, "권한이 없습니다."},
    {EROFS, "읽기 전용 파일 시스템입니다."},
    {ENOSPC, "디스크 공간이 부족합니다."},
    {EDQUOT, "디스크 할당량을 넘었습니다."},
    {EFBIG, "파일 크기 제한을 넘었습니다."},
    {ENOENT, "파일이나 폴더가 없습니다."},
    {ENOTDIR, "경로의 일부가 폴더가 아닙니다."},
    {EISDIR, "폴더입니다."},
    {ENAMETOOLONG, "파일 이름이 너무 깁니다."},
    {EIO, "입출력 오류가 발생했습니다."},
    {EINVAL, "일반 파일이 아닙니다."},
};
inline constexpr std::string_view kOtherError = "시스템 오류 ";

// Unsaved changes before Load or closing the window.
inline constexpr std::string_view kAskSaveChanges = "프로그램이 변경되었습니다. 저장하시겠습니까?";
inline constexpr std::string_view kSaveAnswer = "저장";
inline constexpr std::string_view kDontSaveAnswer = "저장 안 함";
inline constexpr std::string_view kCancelAnswer = "취소";

// The file dialogs' filter, in Qt's syntax.
inline constexpr std::string_view kFileFilter =
    "CM Files (*.cm);;Text Files (*.txt);;All Files (*)";
inline constexpr std::string_view kOpenCaption = "프로그램 열기";
inline constexpr std::string_view kSaveCaption = "프로그램 저장";

}  // namespace numiko::programming_texts
