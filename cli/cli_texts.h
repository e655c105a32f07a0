// The command-line programs' texts, kept together.
#pragma once

#include <string_view>

namespace numiko::cli_texts {

inline constexpr std::string_view kRunName = "numiko-run";
inline constexpr std::string_view kRunUsage =
    "사용법: numiko-run [--function NAME] [--radix N] [--decimal] [--print] FILE";
inline constexpr std::string_view kRunHelp =
    "스크립트 파일 FILE의 함수를 실행합니다. 스크립트의 printf와 puts는 표준 출력에 쓰고,\n"
    "scanf와 getchar는 표준 입력을 읽습니다. Ctrl+C는 실행을 중지합니다.\n"
    "\n"
    "옵션:\n"
    "  --function NAME  main 대신 함수 NAME을 실행합니다\n"
    "  --radix N        숫자를 N진법(2, 8, 10, 16)으로 읽고 --print의 값도 N진법으로\n"
    "                   씁니다 (기본값 10)\n"
    "  --decimal        모든 숫자를 정확한 십진수(float)로 읽습니다\n"
    "  --print          함수가 돌려준 값을 씁니다\n"
    "  --help           이 도움말을 보이고 끝냅니다\n"
    "  --version        버전을 보이고 끝냅니다\n"
    "\n"
    "종료 상태: 0 성공, 1-21 실행 오류의 코드, 64 잘못된 명령줄, 74 출력을 쓸 수 없음\n";

inline constexpr std::string_view kCalcName = "numiko-calc";
inline constexpr std::string_view kCalcUsage =
    "사용법: numiko-calc [--radix N] [--digits N] [EXPR...]";
inline constexpr std::string_view kCalcHelp =
    "수식 EXPR을 정확한 십진 산술로 계산하여 결과를 씁니다. EXPR이 없으면 표준 입력의\n"
    "한 줄마다 수식 하나를 계산합니다. 터미널에서는 줄 편집과 입력 기록이 되는 프롬프트를\n"
    "보이며, 빈 줄은 건너뛰고 Ctrl+D로 끝냅니다.\n"
    "\n"
    "옵션:\n"
    "  --radix N        숫자를 N진법(2, 8, 10, 16)으로 읽고 결과도 N진법으로 씁니다\n"
    "                   (기본값 10)\n"
    "  --digits N       소수점 아래 N자리까지만 보입니다 (반올림 없이 자름, 기본값: 모두)\n"
    "  --help           이 도움말을 보이고 끝냅니다\n"
    "  --version        버전을 보이고 끝냅니다\n"
    "\n"
    "종료 상태: 0 성공, 1-21 계산 오류의 코드(EXPR 하나를 계산할 때), 64 잘못된 명령줄,\n"
    "74 출력을 쓸 수 없음\n";

// Follows the usage on a command line that was not understood: "자세한 내용은 'numiko-run
// --help'를 보십시오."
inline constexpr std::string_view kHelpHintBefore = "자세한 내용은 '";
inline constexpr std::string_view kHelpHintAfter = " --help'를 보십시오.";

// The interactive calculator's prompt.
inline constexpr std::string_view kCalcPrompt = "> ";

inline constexpr std::string_view kOutputFailed = "출력을 쓸 수 없습니다.";

// Follows "FILE:LINE: " for a script file that holds a NUL byte.
inline constexpr std::string_view kNulInProgram =
    "NUL 문자(0 바이트)가 있어 프로그램으로 읽을 수 없습니다.";

// numiko-calc, when a line of standard input could not be read.
inline constexpr std::string_view kInputFailed = "표준 입력을 읽을 수 없습니다.";

}  // namespace numiko::cli_texts
