#pragma once

// A measured program reports to the benchmark that started it on standard output, a name and a number a line, and
// perhaps what the number is of.

#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>

namespace Quor::Tumbo::Testing {

/// On a clock that all processes share.
inline double SecondsNow() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

inline void Report(const char* name, double value) {
    std::printf("%s %.6f\n", name, value);
}

/// With what the number is of, in one word.
inline void Report(const char* name, double value, const std::string& of) {
    std::printf("%s %.6f %s\n", name, value, of.c_str());
}

/// Of this process: "VmHWM:" is its peak, "VmRSS:" what it holds now.
inline double Megabytes(const std::string& field) {
    std::ifstream status("/proc/self/status");
    double kilobytes = 0;
    for (std::string word; status >> word && word != field;) {
    }
    status >> kilobytes;
    return kilobytes / 1024;
}

} // namespace Quor::Tumbo::Testing
