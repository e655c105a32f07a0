// The console's last line after a run that ended in an error: the run's own message, so that
// the user can find the fault.
#pragma once

#include <string>
#include <string_view>

#include "interpreter/script_run_result.h"

namespace numiko {

// The run's message, after the program line it happened in when the run knows it
// ("3번째 줄: /; 0으로 나눌 수 없습니다.").
std::string runErrorText(std::string_view program, const ScriptRunResult& result);

// The error text, and below it the first hint on a line the language reads unlike C.
std::string runErrorLine(std::string_view program, const ScriptRunResult& result);

}  // namespace numiko
