#include "builtins/builtin_table.h"

#include <array>
#include <string>
#include <unordered_map>

#include "interpreter/interpreter_exception.h"

namespace numiko {
namespace {

// Handlers other than debug arrive with the built-in library; until then their rows hold
// only the name, so that the lexer still reads every built-in name as one.
constexpr std::array<BuiltinRow, 53> kRows = {{
    {"debug", debugBuiltin}, {"log10", nullptr},      {"log", nullptr},
    {"logbn", nullptr},      {"sin", nullptr},        {"cos", nullptr},
    {"tan", nullptr},        {"sinh", nullptr},       {"cosh", nullptr},
    {"tanh", nullptr},       {"sin_r", nullptr},      {"cos_r", nullptr},
    {"tan_r", nullptr},      {"sinh_r", nullptr},     {"cosh_r", nullptr},
    {"tanh_r", nullptr},     {"asin", nullptr},       {"acos", nullptr},
    {"atan", nullptr},       {"sqrt", nullptr},       {"minussqr", nullptr},
    {"pow", nullptr},        {"powe", nullptr},       {"pow10", nullptr},
    {"pow3", nullptr},       {"pow2", nullptr},       {"gete", nullptr},
    {"getpi", nullptr},      {"getppm", nullptr},     {"getpercent", nullptr},
    {"ncr", nullptr},        {"npr", nullptr},        {"fact", nullptr},
    {"matrix_add", nullptr}, {"matrix_sub", nullptr}, {"matrix_mul", nullptr},
    {"matrix_div", nullptr}, {"printf", nullptr},     {"puts", nullptr},
    {"scanf", nullptr},      {"strcmp", nullptr},     {"strcpy", nullptr},
    {"strncat", nullptr},    {"strncmp", nullptr},    {"strncpy", nullptr},
    {"tolower", nullptr},    {"toupper", nullptr},    {"getchar", nullptr},
    {"isalpha", nullptr},    {"isalnum", nullptr},    {"isascii", nullptr},
    {"iscntrl", nullptr},    {"isdigit", nullptr},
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
