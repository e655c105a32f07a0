// The record a run hands back to its caller: an error code with its texts, or the value the
// function returned.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "interpreter/script_value.h"

namespace numiko {

struct ScriptRunResult {
    int errorCode = 0;                  // 0 after a normal run, else the error's code
    int reservedNumber = 0;             // always 0
    std::string detail;                 // on error: the offending token or name, whole
    std::string message;                // on error: detail, "; ", the code's message
    std::optional<ScriptValue> result;  // after a normal run: the returned value
    // On error: the byte offset in the program text of the statement or declaration where
    // it happened, when it happened in one.
    std::optional<std::size_t> errorOffset;

    bool ok() const { return errorCode == 0; }
};

}  // namespace numiko
