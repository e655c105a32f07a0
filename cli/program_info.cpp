/*
 * Answers --help or --version on standard output, or refuses a command line on standard error;
 * each returns the exit status.
 */
#include "cli/program_info.h"

#include <iostream>

#include "cli/cli_texts.h"
#include "cli/output_status.h"

namespace numiko {

std::optional<int> answerInfoRequest(const CliOptions& options, const ProgramTexts& program) {
    if (options.help) {
        std::cout << program.usage << "\n\n" << program.help;
    } else if (options.version) {
        std::cout << program.name << ' ' << NUMIKO_VERSION << '\n';
    } else {
        return std::nullopt;
    }
    // A write that fails, to a closed pipe say, makes the status kOutputFailedStatus.
    return finishOutput(0);
}

int refuseCommandLine(const ProgramTexts& program, std::string_view problem) {
    // Without a problem text, only the usage and the help hint are shown.
    if (!problem.empty()) std::cerr << program.name << ": " << problem << '\n';
    std::cerr << program.usage << '\n'
              << cli_texts::kHelpHintBefore << program.name << cli_texts::kHelpHintAfter << '\n'
              << std::flush;
    return kUsageStatus;
}

}  // namespace numiko
