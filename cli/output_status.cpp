/*
 * Flushes both standard output streams and reports any failed write on standard error.
 */
#include "cli/output_status.h"

#include <cstdio>
#include <iostream>

#include "cli/cli_texts.h"

namespace numiko {

int finishOutput(int status) {
    std::cout.flush();
    const bool failed = std::cout.fail() || std::fflush(stdout) != 0 || std::ferror(stdout) != 0;
    if (!failed) return status;
    std::cerr << cli_texts::kOutputFailed << '\n' << std::flush;
    // A nonzero status already tells of failure and is kept.
    return status == 0 ? kOutputFailedStatus : status;
}

}  // namespace numiko
