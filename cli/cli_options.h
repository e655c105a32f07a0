// Command-line options shared by numiko-run and numiko-calc.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace numiko {

struct CliOptions {
    std::string function = "main";
    int radix = 10;
    int digits = -1;  // fraction digits shown; -1 shows all
    bool decimal = false;
    bool print = false;
    bool script = false;                // numiko-calc reads the script language only
    bool help = false;                  // --help, which every program takes
    bool version = false;               // --version, likewise
    std::vector<std::string> operands;  // what is not an option
};

// Reads the options a program accepts (names without "--"; those listed in valued take a
// value; "help" and "version" are flags of every program, and "-h" is "--help"). Everything
// after "--", and every other argument that does not begin with "--", is an operand, so an
// expression may begin with "-". nullopt for a malformed command line; problem, when given,
// then says what is wrong and names the option ("알 수 없는 옵션입니다: --what").
std::optional<CliOptions> parseCliOptions(const std::vector<std::string>& args,
                                          const std::vector<std::string>& flags,
                                          const std::vector<std::string>& valued,
                                          std::string* problem = nullptr);

}  // namespace numiko
