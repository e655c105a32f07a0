// The run entry: pre-scan, call the named function, hand back its value or the error, and
// leave the object empty whatever happened.
#include <new>
#include <stdexcept>

#include "interpreter/script_interpreter.h"
#include "numeric/division_by_zero.h"
#include "numeric/out_of_domain.h"

namespace numiko {
namespace {

void recordError(ScriptRunResult& result, int code, std::string_view detail) {
    result.errorCode = code;
    result.reservedNumber = 0;
    result.detail = std::string(detail);
    result.message = result.detail + "; " + std::string(errorMessage(code));
    result.result.reset();
}

}  // namespace

ScriptRunResult ScriptInterpreter::runProgram(std::string_view programText,
                                              std::string_view functionName,
                                              std::string_view arguments) {
    ScriptRunResult result;
    try {
        runFunction(programText, functionName, arguments, result);
    } catch (const CInterpreterException& e) {
        recordError(result, e.code(), e.detail());
    } catch (const DivisionByZero&) {
        recordError(result, static_cast<int>(ErrorCode::DivisionByZero), "/");
    } catch (const OutOfDomain&) {
        // A conversion whose value its type cannot hold (an infinite double, a float past
        // 2^1024 as a bigint, a literal past the exponent range).
        recordError(result, static_cast<int>(ErrorCode::BadArgument), functionName);
    } catch (const std::bad_alloc&) {
        recordError(result, static_cast<int>(ErrorCode::OutOfMemory), functionName);
    } catch (const std::length_error&) {
        recordError(result, static_cast<int>(ErrorCode::OutOfMemory), functionName);
    }
    if (!result.ok() && errorAt_ != std::string_view::npos) result.errorOffset = errorAt_;
    clearRun();
    return result;
}

void ScriptInterpreter::runFunction(std::string_view programText, std::string_view functionName,
                                    std::string_view arguments, ScriptRunResult& result) {
    running_ = true;
    textReadings_ = 0;
    errorAt_ = std::string_view::npos;
    ownedAtStart_ = ScriptValue::ownedBytesOnThisThread();
    scopePath_.reset();
    stackGuard_.arm();
    // A program too long for the budget is refused before its token records are made.
    checkMemoryFor(programBytes(programText.size()), functionName);
    lexer_.reset(programText, LexerSettings{radix_, numbersAreDecimal});
    prescan();
    // Function names are all known now; tokens read during the pre-scan may have taken a
    // later function's name for a plain word.
    lexer_.forget();
    formsEnabled_ = compiledForms_;
    // The run's arguments reach the function as a one-dimensional array of character codes.
    if (!arguments.empty()) {
        arguments_.push_back(ScriptValue::ofInt(1));
        arguments_.push_back(ScriptValue::ofInt(static_cast<int>(arguments.size())));
        for (char c : arguments) {
            arguments_.push_back(ScriptValue::ofInt(static_cast<unsigned char>(c)));
        }
    }
    auto function = functions_.find(names_.intern(functionName));
    if (function == functions_.end()) {
        throw CInterpreterException(ErrorCode::FunctionNotFound, functionName);
    }
    callFunction(function->second, function->first, functionName,
                 ArgumentSpan{0, arguments_.size()});
    result.result = popValue();
}

void ScriptInterpreter::clearRun() {
    variables_.clear();
    functions_.clear();
    valueStack_.clear();
    valueStack_.shrink_to_fit();
    arguments_.clear();
    arguments_.shrink_to_fit();
    scopePath_.reset();
    formsEnabled_ = false;
    forms_.clear();
    lastLoopMemory_ = {};
    arrays_.clear();
    lexer_.release();
    names_.clear();
    running_ = false;
    stopRequested_.store(false, std::memory_order_relaxed);
}

}  // namespace numiko
