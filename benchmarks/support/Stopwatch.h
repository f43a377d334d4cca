#pragma once

#include <algorithm>
#include <ctime>
#include <vector>

namespace Benchmarks {

/// Times laps by the wall clock and by the processor time of all threads. It gives medians, which a busy
/// machine disturbs least.
class Stopwatch {
public:
    /// Calls `step` that many times as one lap.
    void Lap(int steps, auto step) {
        const double wall = Now(CLOCK_MONOTONIC);
        const double processor = Now(CLOCK_PROCESS_CPUTIME_ID);
        for (int count = 0; count < steps; ++count)
            step();
        _processor.push_back((Now(CLOCK_PROCESS_CPUTIME_ID) - processor) / steps);
        _wall.push_back((Now(CLOCK_MONOTONIC) - wall) / steps);
    }

    // In seconds for one step.
    double wall() const { return Median(_wall); }
    double processor() const { return Median(_processor); }

private:
    static double Now(clockid_t clock) {
        timespec time{};
        clock_gettime(clock, &time);
        return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
    }

    static double Median(std::vector<double> laps) {
        std::ranges::sort(laps);
        return laps.at(laps.size() / 2);
    }

    std::vector<double> _wall;
    std::vector<double> _processor;
};

} // namespace Benchmarks
