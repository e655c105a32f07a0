/*
 * Turns a program's argument list into CliOptions in one pass: each argument is an operand, a
 * flag, or an option whose value follows "=" or comes in the next argument. parseCliOptions splits
 * "--name=value", tries applyFlag when no value was given, and otherwise hands the value to
 * applyValued; the lists of flags and valued names decide which names are known. The first
 * malformed option ends the parse with nullopt, and refuse records why.
 */
#include "cli/cli_options.h"

#include <algorithm>
#include <charconv>
#include <string_view>

#include "cli/cli_texts.h"

namespace numiko {
namespace {

bool contains(const std::vector<std::string>& list, const std::string& s) {
    return std::find(list.begin(), list.end(), s) != list.end();
}

// Sets the flag called name; false when the program has no such flag.
bool applyFlag(CliOptions& options, const std::string& name,
               const std::vector<std::string>& flags) {
    // The assignment yields true, so help and version are accepted whatever the flags list holds.
    if (name == "help") return options.help = true;
    if (name == "version") return options.version = true;
    // A listed flag other than decimal, print or script is accepted but sets nothing.
    if (!contains(flags, name)) return false;
    if (name == "decimal") options.decimal = true;
    if (name == "print") options.print = true;
    if (name == "script") options.script = true;
    return true;
}

bool isFlag(const std::string& name, const std::vector<std::string>& flags) {
    return name == "help" || name == "version" || contains(flags, name);
}

// Says what is wrong with the command line, when the caller asked; always nullopt.
std::nullopt_t refuse(std::string* problem, std::string_view what, const std::string& option) {
    if (problem != nullptr) *problem = std::string(what) + option;
    return std::nullopt;
}

std::optional<int> parseNumber(const std::string& text) {
    int v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // Rejects an empty text, trailing characters ("12x") and values outside int; a leading '-' is
    // read, so "-1" parses.
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return v;
}

bool applyValued(CliOptions& options, const std::string& name, const std::string& value) {
    if (name == "function") {
        options.function = value;
        return !value.empty();
    }
    // Every valued name but function and radix is taken as digits.
    auto number = parseNumber(value);
    if (!number) return false;
    if (name == "radix") {
        options.radix = *number;
        return *number == 2 || *number == 8 || *number == 10 || *number == 16;
    }
    options.digits = *number;
    // The default of -1 means all digits, but a typed negative count is refused.
    return *number >= 0;
}

}  // namespace

std::optional<CliOptions> parseCliOptions(const std::vector<std::string>& args,
                                          const std::vector<std::string>& flags,
                                          const std::vector<std::string>& valued,
                                          std::string* problem) {
    CliOptions options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--") {
            options.operands.insert(options.operands.end(), args.begin() + static_cast<long>(i) + 1,
                                    args.end());
            break;
        }
        if (arg == "-h") {
            options.help = true;
            continue;
        }
        // "-" and "-x" are operands, since only "--" starts an option.
        if (arg.rfind("--", 0) != 0) {
            options.operands.push_back(arg);
            continue;
        }
        std::string name = arg.substr(2);
        std::optional<std::string> value;
        // "--digits=3" gives the name "digits" and the value "3"; "--digits=" gives an empty
        // value, which parseNumber then refuses.
        if (auto eq = name.find('='); eq != std::string::npos) {
            value = name.substr(eq + 1);
            name.resize(eq);
        }
        const std::string option = "--" + name;
        // A flag given a value, as in "--print=1", skips this, so it is reported below as
        // kValueNotTaken.
        if (!value && applyFlag(options, name, flags)) continue;
        if (!contains(valued, name)) {
            return refuse(
                problem,
                isFlag(name, flags) ? cli_texts::kValueNotTaken : cli_texts::kUnknownOption,
                option);
        }
        if (!value) {
            // The next argument is the value even when it begins with "--": "--radix --print" is
            // refused as the value "--print".
            if (++i >= args.size()) return refuse(problem, cli_texts::kValueMissing, option);
            value = args[i];
        }
        if (!applyValued(options, name, *value))
            return refuse(problem, cli_texts::kValueRefused, option + ' ' + *value);
    }
    return options;
}

}  // namespace numiko
