// The console's last line after a run that ended in an error: the run's own message, so that
// the user can find the fault.
#pragma once

#include <string>
#include <string_view>

#include "interpreter/script_run_result.h"

namespace numiko {

std::string runErrorLine(std::string_view program, const ScriptRunResult& result);

}  // namespace numiko
