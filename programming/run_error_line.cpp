#include "programming/run_error_line.h"

#include "interpreter/interpreter_exception.h"

namespace numiko {

std::string runErrorLine(std::string_view program, const ScriptRunResult& result) {
    if (result.errorCode == static_cast<int>(ErrorCode::Stopped))
        return std::string(errorMessage(result.errorCode));
    return result.message;
}

}  // namespace numiko
