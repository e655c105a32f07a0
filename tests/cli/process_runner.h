// Runs a program through the shell with given standard input and collects what it wrote.
#pragma once

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace numiko::testing {

struct ProcessOutcome {
    int status = -1;
    std::string out;
    std::string err;
};

inline std::string quoted(const std::string& s) {
    std::string q = "'";
    for (char c : s)
        q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

inline std::string slurp(const std::filesystem::path& p) {
    std::ifstream f(p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}

// A scratch directory of its own per test program run.
inline std::filesystem::path scratchDir() {
    static const std::filesystem::path dir = [] {
        auto d = std::filesystem::temp_directory_path() /
                 ("numiko_cli_tests_" + std::to_string(::getpid()));
        std::filesystem::create_directories(d);
        return d;
    }();
    return dir;
}

inline void writeFile(const std::filesystem::path& p, const std::string& text) {
    std::ofstream f(p, std::ios::binary);
    f << text;
}

// How the shell starts the program: a command before it ("ulimit -s 256;") and where its
// standard output goes ("/dev/full" for one that cannot be written).
struct ShellSetup {
    std::string before;
    std::string stdoutPath = "stdout";
};

inline ProcessOutcome runProcess(const std::string& program, const std::vector<std::string>& args,
                                 const std::string& input = "", const ShellSetup& setup = {}) {
    auto dir = scratchDir();
    writeFile(dir / "stdin", input);
    // Built by appending: GCC 12 warns falsely about "text" + string.
    std::string command = "cd ";
    command += quoted(dir.string());
    command += " && ";
    command += setup.before;
    command += quoted(program);
    for (const std::string& a : args) {
        command += ' ';
        command += quoted(a);
    }
    command += " <stdin >";
    command += setup.stdoutPath;
    command += " 2>stderr";
    int raw = std::system(command.c_str());
    ProcessOutcome outcome;
    outcome.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    outcome.out = slurp(dir / "stdout");
    outcome.err = slurp(dir / "stderr");
    return outcome;
}

}  // namespace numiko::testing
