/*
 * Starts a bare probe and a game probe as processes of their own, and compares the time to their
 * first frame and their peak memory. RunProbe picks both figures from the lines that a probe
 * prints, and the benchmark takes medians over its 11 iterations, so that one slow start does not
 * decide the result.
 */
#include "engine/base/Errors.h"
#include "probes/Report.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>

namespace Benchmarks {
namespace {

struct ProbeRun {
    double firstFrameMilliseconds = 0;
    double peakMebibytes = 0;
};

/// Runs a probe that lies beside this program, with a data folder of its own there.
ProbeRun RunProbe(const std::string& name) {
    const auto folder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    setenv("PROBE", (folder / name).c_str(), 1);
    setenv("XDG_DATA_HOME", (folder / "probe-data").c_str(), 1);
    std::filesystem::create_directories(folder / "probe-data");

    ProbeRun run;
    // Read before popen, so that the start of the process counts towards the first frame.
    const auto start = std::chrono::steady_clock::now();
    // The quoted variable keeps a path with spaces in one piece, and exec puts the probe in the
    // shell's place.
    FILE* output = popen("exec \"$PROBE\"", "r");
    for (char text[256]; output && std::fgets(text, sizeof text, output);) {
        const std::string line = text;
        if (line.starts_with(Report::FirstFrameMark))
            run.firstFrameMilliseconds =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        else if (line.starts_with(Report::PeakMemoryMark))
            run.peakMebibytes =
                std::stod(line.substr(std::string_view(Report::PeakMemoryMark).size())) / 1024;
    }
    // A probe that fails midway may have printed only some of its figures, so its run is not used.
    if (!output || pclose(output) != 0)
        throw Engine::Error("{} did not run to its end", name);
    return run;
}

// Sorts its own copy, as each figure has its own order; 11 runs give index 5. At least one run is
// needed.
double Median(std::vector<ProbeRun> runs, double ProbeRun::*figure) {
    std::ranges::sort(runs, {}, figure);
    return runs[runs.size() / 2].*figure;
}

void StartAndMemoryAgainstBare(benchmark::State& state) {
    std::vector<ProbeRun> bare;
    std::vector<ProbeRun> game;
    for (auto _ : state) {
        bare.push_back(RunProbe("bare_probe"));
        game.push_back(RunProbe("game_probe"));
    }
    auto& counters = state.counters;
    counters["bare_ms"] = Median(bare, &ProbeRun::firstFrameMilliseconds);
    counters["game_ms"] = Median(game, &ProbeRun::firstFrameMilliseconds);
    counters["start_ratio"] = counters["game_ms"] / counters["bare_ms"];
    counters["bare_MiB"] = Median(bare, &ProbeRun::peakMebibytes);
    counters["extra_MiB"] = Median(game, &ProbeRun::peakMebibytes) - counters["bare_MiB"];
}
BENCHMARK(StartAndMemoryAgainstBare)->Iterations(11)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Benchmarks
