// Runs a piece of work in a child process and measures the most memory the child held while
// it ran, so that a test can hold a run's real peak against its memory budget: the largest
// resident set during the work, less what the child held when the work began.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <cstddef>
#include <fstream>
#include <functional>
#include <optional>
#include <string>

namespace numiko::testing {

#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kUnderAddressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool kUnderAddressSanitizer = true;
#else
inline constexpr bool kUnderAddressSanitizer = false;
#endif
#else
inline constexpr bool kUnderAddressSanitizer = false;
#endif

// AddressSanitizer holds freed memory back and keeps shadow memory: a peak measured under it
// says nothing about the program's own. (It also reserves far more address space than any
// `ulimit -v` of a test leaves a program.)
inline constexpr bool kPeakMemoryMeasurable = !kUnderAddressSanitizer;

// A line of /proc/self/status ("VmRSS", "VmHWM") in bytes; 0 when it cannot be read.
inline std::size_t statusBytes(const std::string& key) {
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word) {
        if (word == key + ":") {
            std::size_t kilobytes = 0;
            status >> kilobytes;
            return kilobytes * 1024;
        }
    }
    return 0;
}

struct ChildPeak {
    std::string outcome;  // what the work returned
    std::size_t bytes = 0;
};

// The work's result and the memory it took at its peak; nullopt when the child could not be
// measured (no /proc, a child that died).
inline std::optional<ChildPeak> peakInChild(const std::function<std::string()>& work) {
    int channel[2];
    if (pipe(channel) != 0) return std::nullopt;
    const pid_t child = fork();
    if (child < 0) return std::nullopt;
    if (child == 0) {
        close(channel[0]);
        // Forgets the peak inherited from the parent, so that the child's own is measured.
        std::ofstream("/proc/self/clear_refs") << "5";
        const std::size_t before = statusBytes("VmRSS");
        const std::string outcome = work();
        const std::size_t peak = statusBytes("VmHWM");
        const std::string report =
            (before == 0 ? std::string("-") : std::to_string(peak - before)) + "\n" + outcome;
        const ssize_t written = write(channel[1], report.data(), report.size());
        _exit(written == static_cast<ssize_t>(report.size()) ? 0 : 1);
    }
    close(channel[1]);
    std::string report;
    char buffer[4096];
    for (ssize_t n; (n = read(channel[0], buffer, sizeof buffer)) > 0;)
        report.append(buffer, static_cast<std::size_t>(n));
    close(channel[0]);
    int status = 0;
    waitpid(child, &status, 0);
    const std::size_t lineEnd = report.find('\n');
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || lineEnd == std::string::npos ||
        report[0] == '-') {
        return std::nullopt;
    }
    return ChildPeak{report.substr(lineEnd + 1), std::stoull(report.substr(0, lineEnd))};
}

}  // namespace numiko::testing
