// The built-ins of numiko-calc's evaluations: the standard ones, and getans(), the previous
// answer, which "ans" stands for in the calculator notation. The answer is handed over as
// the number itself, never as text, so that no digit of it is lost on the way back.
#pragma once

#include "interpreter/builtin_library.h"
#include "numeric/big_number.h"

namespace numiko {

class CalcBuiltins final : public BuiltinLibrary {
  public:
    // 0 until the first answer.
    void setAnswer(const BigNumber& answer) { answer_ = answer; }

    bool isBuiltin(std::string_view name) const override;
    ScriptValue call(ScriptInterpreter& interpreter, std::string_view name,
                     ArgumentSource& source) const override;
    Handler handlerOf(std::string_view name) const override;

  private:
    BigNumber answer_;
};

}  // namespace numiko
