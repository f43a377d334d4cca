/*
 * Fills a text with graphics, processor and memory figures at a set interval. Start switches the
 * profiler on, and Update rebuilds the whole text from the statistics and renderer ports when the
 * interval has passed.
 */
#include "debug_tools/performance/PerformanceStatsView.h"

#include "debug_tools/performance/ProcessorUsage.h"
#include "engine/app/Time.h"
#include "engine/ports/Renderer.h"
#include "engine/ports/Statistics.h"

namespace VantorelTools {

namespace {

using View = PerformanceStatsView;

/// The readers' own -1 for "cannot tell" is shown as it is.
std::string ShowPercent(int percent) {
    return fmt::format("{0}%", percent);
}

// Integer division cuts the fraction: 1572864 bytes read "1mb" here, but "1.50mb" through
// ShowBInMB.
std::string ShowWholeMB(std::int64_t bytes) {
    return fmt::format("{0}mb", bytes / View::bInMb);
}

std::string StatisticsText() {
    const bool debugBuild = ports().statistics->debugBuild();
    const MemoryStatistics memory = ports().statistics->memory();
    // The order here is the order on screen. Outside a debug build the driver's figure is passed
    // as 0, which ShowBInMB turns into "N/A".
    const std::pair<const char*, std::string> figures[] = {
        {"CPU UsagePC(does it work?)", ShowPercent(CPUPC::ReadCPUPC())},
        {"CPU UsageAndroid(does it work?)", ShowPercent(CPUAndroid::ReadCPUAndroid())},
        {"RAM memory", ShowWholeMB(memory.system)},
        {"GPU memory", ShowWholeMB(memory.graphics)},
        {"GPU allocated", View::ShowBInMB(debugBuild ? memory.graphicsDriverAllocated : 0)},
        {"total reserved", View::ShowBInMB(memory.totalReserved)},
        {"total used", View::ShowBInMB(memory.totalAllocated)},
        {"total unused", View::ShowBInMB(memory.totalUnusedReserved)},
        {"code heap", View::ShowBInMB(memory.scriptHeap)},
        {"code used 1", View::ShowBInMB(memory.profiledHeapUsed)},
        {"code used 2", View::ShowBInMB(memory.scriptHeapUsed)},
    };

    std::string text = fmt::format("graphicsDeviceType={0}\n", ports().renderer->apiName());
    text += fmt::format("debugBuild={0}\n", debugBuild ? "True" : "False");
    text += fmt::format("profiler {0}\n", View::profilerEnabled() ? "enabled" : "disabled");
    for (const auto& [name, figure] : figures)
        text += fmt::format("{0} = \t{1}\n", name, figure);
    return text;
}

} // namespace

std::string PerformanceStatsView::ShowBInMB(std::int64_t bytes) {
    // Zero counts as "no figure". The cast comes before the division, or the decimals would be
    // lost.
    return bytes == 0 ? na : fmt::format("{0:.2f}mb", static_cast<double>(bytes) / bInMb);
}

bool PerformanceStatsView::profilerEnabled() {
    return ports().statistics->profilerEnabled();
}

void PerformanceStatsView::Start() {
    ports().statistics->SetProfilerEnabled(true);
}

void PerformanceStatsView::Update() {
    const double now = Time::preciseRealtime();
    // The next time starts at 0, so the text is filled at the first Update instead of after one
    // interval.
    if (now < _nextUpdateTime)
        return;
    // Counted from now and not from the time that was due, so a long stall is followed by one
    // refresh, not a series.
    _nextUpdateTime = now + updateInterval;
    text.SetText(StatisticsText());
}

} // namespace VantorelTools
