/*
 * Holds the built-in rows in their fixed order and answers every lookup by name through findRow,
 * which picks one of 64 buckets from the name's length and end bytes and compares names only
 * within that bucket. The bucket index is built once, on the first lookup, and the table is never
 * changed after that. callBuiltin tells apart a name that is no built-in (nullopt) from a row with
 * no handler, which raises "function not found".
 */
#include "builtins/builtin_table.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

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

// A bucket of names by their length and end letters: a few names in each, told apart by
// comparing them (hashing every letter cost more than the calls of short built-ins).
constexpr std::size_t kBuckets = 64;
// An empty name goes to bucket 0 without touching front() or back(), which would be undefined on
// an empty view. For "sin": 3 * 7 + 's' (115) * 3 + 'n' (110) = 476, and 476 % 64 = 28.
std::size_t bucketOf(std::string_view name) {
    if (name.empty()) return 0;
    const auto first = static_cast<unsigned char>(name.front());
    const auto last = static_cast<unsigned char>(name.back());
    return (name.size() * 7 + first * 3 + last) % kBuckets;
}

// The first row of each name, found through its bucket instead of walking the table.
const BuiltinRow* findRow(std::string_view name) {
    // The function-local static is built once, on the first call. When a name repeats, only its
    // earliest row enters the bucket, so a later duplicate can never be found.
    static const auto index = [] {
        std::array<std::vector<const BuiltinRow*>, kBuckets> buckets;
        for (const BuiltinRow& row : kRows) {
            auto& bucket = buckets[bucketOf(row.name)];
            const bool known = std::any_of(bucket.begin(), bucket.end(), [&](const BuiltinRow* r) {
                return r->name == row.name;
            });
            if (!known) bucket.push_back(&row);
        }
        return buckets;
    }();
    // Only names in the same bucket are compared, exactly and case-sensitively, so "Sin" is not
    // "sin".
    for (const BuiltinRow* row : index[bucketOf(name)]) {
        if (row->name == name) return row;
    }
    return nullptr;
}

}  // namespace

std::span<const BuiltinRow> builtinTable() {
    return kRows;
}

bool isBuiltin(std::string_view name) {
    return findRow(name) != nullptr;
}

BuiltinHandler builtinHandler(std::string_view name) {
    const BuiltinRow* row = findRow(name);
    return row != nullptr ? row->handler : nullptr;
}

std::optional<ScriptValue> callBuiltin(ScriptInterpreter& interpreter, std::string_view name,
                                       ArgumentSource& source) {
    const BuiltinRow* row = findRow(name);
    if (row == nullptr) return std::nullopt;
    // A known name with a null handler is an error, not "not a built-in", so the caller does not
    // go on to try other meanings of the word.
    if (row->handler == nullptr) throw CInterpreterException(ErrorCode::FunctionNotFound, name);
    return row->handler(interpreter, source);
}

}  // namespace numiko
