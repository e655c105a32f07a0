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
    bool help = false;                  // --help, which every program takes
    bool version = false;               // --version, likewise
    std::vector<std::string> operands;  // what is not an option
};

// Reads the options a program accepts (names without "--"; those listed in valued take a
// value; "help" and "version" are flags of every program). Everything after "--", and every
// argument that does not begin with "--", is an operand, so an expression may begin with "-".
// nullopt for a malformed command line.
std::optional<CliOptions> parseCliOptions(const std::vector<std::string>& args,
                                          const std::vector<std::string>& flags,
                                          const std::vector<std::string>& valued);

}  // namespace numiko
