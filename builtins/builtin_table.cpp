#include "builtins/builtin_table.h"

#include <array>
#include <string>
#include <unordered_map>

#include "builtins/console_builtins.h"
#include "builtins/math_builtins.h"
#include "builtins/matrix_builtins.h"
#include "builtins/string_builtins.h"
#include "interpreter/interpreter_exception.h"

namespace numiko {
namespace {

// The rows in their fixed order. Every name is a built-in to the lexer, whatever the
// program declares.
constexpr std::array<BuiltinRow, 53> kRows = {{
    {"debug", debugBuiltin},
    {"log10", log10Builtin},
    {"log", logBuiltin},
    {"logbn", logbnBuiltin},
    {"sin", sinBuiltin},
    {"cos", cosBuiltin},
    {"tan", tanBuiltin},
    {"sinh", sinhBuiltin},
    {"cosh", coshBuiltin},
    {"tanh", tanhBuiltin},
    {"sin_r", sin_rBuiltin},
    {"cos_r", cos_rBuiltin},
    {"tan_r", tan_rBuiltin},
    {"sinh_r", sinh_rBuiltin},
    {"cosh_r", cosh_rBuiltin},
    {"tanh_r", tanh_rBuiltin},
    {"asin", asinBuiltin},
    {"acos", acosBuiltin},
    {"atan", atanBuiltin},
    {"sqrt", sqrtBuiltin},
    {"minussqr", minussqrBuiltin},
    {"pow", powBuiltin},
    {"powe", poweBuiltin},
    {"pow10", pow10Builtin},
    {"pow3", pow3Builtin},
    {"pow2", pow2Builtin},
    {"gete", geteBuiltin},
    {"getpi", getpiBuiltin},
    {"getppm", getppmBuiltin},
    {"getpercent", getpercentBuiltin},
    {"ncr", ncrBuiltin},
    {"npr", nprBuiltin},
    {"fact", factBuiltin},
    {"matrix_add", matrix_addBuiltin},
    {"matrix_sub", matrix_subBuiltin},
    {"matrix_mul", matrix_mulBuiltin},
    {"matrix_div", matrix_divBuiltin},
    {"printf", printfBuiltin},
    {"puts", putsBuiltin},
    {"scanf", scanfBuiltin},
    {"strcmp", strcmpBuiltin},
    {"strcpy", strcpyBuiltin},
    {"strncat", strncatBuiltin},
    {"strncmp", strncmpBuiltin},
    {"strncpy", strncpyBuiltin},
    {"tolower", tolowerBuiltin},
    {"toupper", toupperBuiltin},
    {"getchar", getcharBuiltin},
    {"isalpha", isalphaBuiltin},
    {"isalnum", isalnumBuiltin},
    {"isascii", isasciiBuiltin},
    {"iscntrl", iscntrlBuiltin},
    {"isdigit", isdigitBuiltin},
}};

// The first row of each name, found by hashing instead of walking the table.
const BuiltinRow* findRow(std::string_view name) {
    static const std::unordered_map<std::string_view, const BuiltinRow*> index = [] {
        std::unordered_map<std::string_view, const BuiltinRow*> m;
        for (const BuiltinRow& row : kRows)
            m.try_emplace(row.name, &row);
        return m;
    }();
    auto it = index.find(name);
    return it == index.end() ? nullptr : it->second;
}

}  // namespace

std::span<const BuiltinRow> builtinTable() {
    return kRows;
}

bool isBuiltin(std::string_view name) {
    return findRow(name) != nullptr;
}

std::optional<ScriptValue> callBuiltin(ScriptInterpreter& interpreter, std::string_view name,
                                       std::size_t& cursor) {
    const BuiltinRow* row = findRow(name);
    if (row == nullptr) return std::nullopt;
    if (row->handler == nullptr) throw CInterpreterException(ErrorCode::FunctionNotFound, name);
    return row->handler(interpreter, cursor);
}

}  // namespace numiko
