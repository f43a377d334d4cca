#pragma once

#include <cstdio>
#include <fstream>
#include <string>

/// What a probe tells the benchmark that started it, on standard output.
namespace Benchmarks::Report {

inline constexpr const char* FirstFrameMark = "probe: first frame";
inline constexpr const char* PeakMemoryMark = "probe: peak ";

/// How many frames a probe draws before it reports its memory.
inline constexpr int Frames = 120;

inline void FirstFrame() {
    std::puts(FirstFrameMark);
    std::fflush(stdout);
}

/// In KiB.
inline void PeakMemory() {
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word && word != "VmHWM:") {
    }
    status >> word;
    std::printf("%s%s\n", PeakMemoryMark, word.c_str());
}

} // namespace Benchmarks::Report
