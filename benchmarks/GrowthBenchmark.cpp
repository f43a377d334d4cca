#include "game/race/LevelConfig.h"
#include "support/Allocations.h"
#include "support/Race.h"

#include <benchmark/benchmark.h>

namespace Benchmarks {
namespace {

constexpr int Levels = 200;

/// Plays the levels from `first` on, and returns the bytes of heap in use once level 1 is shown again.
double PlayLevels(Race& race, int first, int count) {
    for (int level = first; level < first + count; ++level) {
        race.Begin(level);
        race.Finish();
    }
    race.Begin(1);
    // What the pretended services have noted down is not the game's memory.
    race.device.analytics = {};
    race.device.socialEvents = {};
    return static_cast<double>(heapInUse());
}

/// The bytes of segments that the generated tracks of these levels, counted from 1, hold.
double CachedTracks(int first, int count) {
    // All generated levels share one cache of tracks, whichever level template asks.
    LevelConfig generated;
    generated.isRandom = true;
    std::size_t bytes = 0;
    for (int level = first; level < first + count; ++level)
        bytes += generated.GetSegment(level - 1).capacity() * sizeof(LevelSegmentType);
    return static_cast<double>(bytes);
}

void MemoryGrowthOver200Levels(benchmark::State& state) {
    constexpr int WarmUpLevels = 10;
    for (auto _ : state) {
        Race race;
        // The lists in which the scene keeps what a level makes and destroys at once keep the size that the
        // longest track needed, so a longer one comes first.
        PlayLevels(race, WarmUpLevels + Levels + 1, 1);
        const double before = PlayLevels(race, 1, WarmUpLevels);
        const double afterNew = PlayLevels(race, WarmUpLevels + 1, Levels);
        const double afterReplay = PlayLevels(race, WarmUpLevels + 1, Levels);

        state.counters["cached_tracks_KiB"] = CachedTracks(WarmUpLevels + 1, Levels) / 1024;
        state.counters["new_levels_KiB"] = (afterNew - before) / 1024;
        state.counters["same_levels_again_KiB"] = (afterReplay - afterNew) / 1024;
    }
}
BENCHMARK(MemoryGrowthOver200Levels)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Benchmarks
