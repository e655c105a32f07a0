// What every command-line program answers about itself: --help, --version, and a command
// line it does not understand.
#pragma once

#include <optional>
#include <string_view>

#include "cli/cli_options.h"

namespace numiko {

// Exit status of a command line that was not understood.
inline constexpr int kUsageStatus = 64;

struct ProgramTexts {
    std::string_view name;   // "numiko-calc"
    std::string_view usage;  // the one-line usage
    std::string_view help;   // what --help shows after the usage
};

// Answers --help (usage and options) or --version ("numiko-calc 1.0") on standard output
// and returns the exit status; nullopt when neither was asked for. On a command line that is
// otherwise well formed, --help wins over --version and both over the operands.
std::optional<int> answerInfoRequest(const CliOptions& options, const ProgramTexts& program);

// Shows what is wrong (when problem is not empty: "numiko-calc: 알 수 없는 옵션입니다: --what"),
// the usage and where to read more on standard error; returns kUsageStatus.
int refuseCommandLine(const ProgramTexts& program, std::string_view problem = {});

}  // namespace numiko
