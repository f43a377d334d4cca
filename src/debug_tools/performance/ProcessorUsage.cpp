/*
 * Computes processor load as the change in busy time divided by the change in available time
 * between two calls. Both readers swap their new reading into a static before comparing, so
 * callers of the same reader share one baseline and shorten each other's interval.
 */
#include "debug_tools/performance/ProcessorUsage.h"

#include "engine/app/Time.h"
#include "engine/base/Static.h"
#include "engine/ports/Files.h"
#include "engine/ports/Statistics.h"
#include "utils/math/Numbers.h"

#include <sstream>

namespace VantorelTools {

namespace {

constexpr int Unknown = -1;

/// Long doubles hold 64-bit counters exactly, and their sums cannot overflow.
struct KernelCounters {
    long double busy = 0;
    long double idle = 0;
};

struct ProcessReading {
    double processorSeconds = 0;
    double realSeconds = 0;
};

Static<KernelCounters> previousCounters;
Static<std::optional<ProcessReading>> previousReading;

std::optional<KernelCounters> ReadKernelCounters() {
    constexpr int CounterCount = 7;
    constexpr int IdleCounter = 3;
    std::string text;
    try {
        text = ports().files->Read("/proc/stat").value_or("");
    } catch (const IoError&) {
        return std::nullopt;
    }
    // The first match is the line that sums all processors; the lines for single ones follow it.
    const std::size_t line = text.find("cpu");
    if (line == std::string::npos)
        return std::nullopt;

    std::istringstream fields(text.substr(line, text.find('\n', line) - line));
    fields.ignore(4);
    KernelCounters counters;
    for (int i = 0; i < CounterCount; ++i) {
        std::uint64_t counter = 0;
        fields >> counter;
        (i == IdleCounter ? counters.idle : counters.busy) += counter;
    }
    // The stream has failed if fewer than seven numbers could be read, so a short line yields
    // nothing instead of partial sums.
    return fields ? std::optional(counters) : std::nullopt;
}

} // namespace

int CPUAndroid::ReadCPUAndroid() {
    const std::optional<KernelCounters> current = ReadKernelCounters();
    if (!current)
        return Unknown;
    const KernelCounters previous = std::exchange(*previousCounters, *current);
    const long double busy = current->busy - previous.busy;
    const long double total = busy + current->idle - previous.idle;
    // Busy up by 30 and idle by 70 gives 30 * 100 / 100 = 30. Unchanged counters would divide by
    // zero, so they count as no load.
    return total == 0 ? 0 : Utils::TruncateToInt(static_cast<double>(busy * 100 / total));
}

int CPUPC::ReadCPUPC() {
    const std::optional<double> used = ports().statistics->totalProcessorSeconds();
    if (!used)
        return Unknown;
    const ProcessReading current{*used, Time::preciseRealtime()};
    const std::optional<ProcessReading> previous = std::exchange(*previousReading, current);
    // The sum falls when a process ends.
    if (!previous || current.realSeconds <= previous->realSeconds || *used < previous->processorSeconds)
        return Unknown;
    // Two real seconds on four processors offer 8 processor seconds; 2 used seconds are then 25
    // percent.
    const double available =
        (current.realSeconds - previous->realSeconds) * ports().statistics->processorCount();
    return Utils::TruncateToInt((*used - previous->processorSeconds) * 100 / available);
}

} // namespace VantorelTools
