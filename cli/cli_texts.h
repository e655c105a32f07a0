// The command-line programs' texts, kept together.
#pragma once

#include <string_view>

namespace numiko::cli_texts {

inline constexpr std::string_view kRunName = "numiko-run";
inline constexpr std::string_view kRunUsage =
    "사용법: numiko-run [--function NAME] [--radix N] [--decimal] [--print] FILE";
inline constexpr std::string_view kRunHelp =
    "스크립트 파일 FILE의 함수를 실행합니다. FILE이 -이면 프로그램을 표준 입력에서 읽습니다.\n"
    "스크립트의 printf와 puts는 표준 출력에 쓰고, scanf와 getchar는 표준 입력을 읽습니다.\n"
    "출력은 모아 두었다가 스크립트가 입력을 기다릴 때와 끝날 때 씁니다(터미널에는 줄마다).\n"
    "Ctrl+C는 실행을 중지합니다.\n"
    "\n"
    "옵션:\n"
    "  --function NAME  main 대신 함수 NAME을 실행합니다\n"
    "  --radix N        숫자를 N진법(2, 8, 10, 16)으로 읽고 --print의 값도 N진법으로\n"
    "                   씁니다 (기본값 10)\n"
    "  --decimal        모든 숫자를 정확한 십진수(float)로 읽습니다\n"
    "  --print          함수가 돌려준 값을 씁니다\n"
    "  -h, --help       이 도움말을 보이고 끝냅니다\n"
    "  --version        버전을 보이고 끝냅니다\n"
    "\n"
    "종료 상태: 0 성공, 1-21 실행 오류의 코드, 64 잘못된 명령줄, 74 입력을 읽거나 출력을 쓸 수\n"
    "없음\n";

inline constexpr std::string_view kCalcName = "numiko-calc";
inline constexpr std::string_view kCalcUsage =
    "사용법: numiko-calc [--script] [--radix N] [--digits N] [EXPR...]";
inline constexpr std::string_view kCalcHelp =
    "수식 EXPR을 정확한 십진 산술로 계산하여 결과를 씁니다. EXPR이 없으면 표준 입력의\n"
    "한 줄마다 수식 하나를 계산합니다. 터미널에서는 줄 편집과 입력 기록이 되는 프롬프트를\n"
    "보이며, 빈 줄은 건너뛰고 quit, exit 또는 Ctrl+D로 끝냅니다. Ctrl+C는 입력하던 줄을\n"
    "버리거나 계산을 멈춥니다. 입력 기록은 $XDG_STATE_HOME/numiko/calc_history(없으면\n"
    "~/.local/state/numiko/calc_history)에 남습니다. 파이프나 파일에서 읽을 때는 오류에 그\n"
    "줄의 번호를 붙입니다.\n"
    "\n"
    "수식은 스크립트 언어의 수식이며, 다음도 읽습니다: ^는 거듭제곱(2^10은 1024, 공학용\n"
    "계산기의 Xⁿ과 같음), 1e3과 2.5E-4는 지수 표기(10진법), ans는 바로 앞의 결과, 16진법에서는\n"
    "ff처럼 문자로 시작하는 숫자. --script를 주면 스크립트 언어로만 읽습니다(^는 XOR).\n"
    "\n"
    "옵션:\n"
    "  --script         수식을 스크립트 언어로만 읽습니다\n"
    "  --radix N        숫자를 N진법(2, 8, 10, 16)으로 읽고 결과도 N진법으로 씁니다\n"
    "                   (기본값 10)\n"
    "  --digits N       소수점 아래 N자리까지만 보입니다 (반올림 없이 자름, 기본값: 모두)\n"
    "  -h, --help       이 도움말을 보이고 끝냅니다\n"
    "  --version        버전을 보이고 끝냅니다\n"
    "\n"
    "종료 상태: 0 성공, 1-21 계산 오류의 코드(EXPR을 계산할 때, 또는 파이프나 파일에서 처음\n"
    "실패한 줄의 코드), 64 잘못된 명령줄, 74 입력을 읽거나 출력을 쓸 수 없음\n";

// What is wrong with a command line, each followed by the option as given.
inline constexpr std::string_view kUnknownOption = "알 수 없는 옵션입니다: ";
inline constexpr std::string_view kValueMissing = "옵션에 값이 없습니다: ";
inline constexpr std::string_view kValueRefused = "옵션의 값이 잘못되었습니다: ";
inline constexpr std::string_view kValueNotTaken = "값을 받지 않는 옵션입니다: ";
// numiko-run without a file, or with more than one.
inline constexpr std::string_view kOneFile = "실행할 파일을 하나 지정하십시오.";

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

// numiko-calc reading a pipe or a file: an error's line, after its number ("3번째 줄: "), as
// the run console names a program's line.
inline constexpr std::string_view kLineAfterNumber = "번째 줄: ";

// numiko-calc, when a line of standard input could not be read.
inline constexpr std::string_view kInputFailed = "표준 입력을 읽을 수 없습니다.";

}  // namespace numiko::cli_texts
