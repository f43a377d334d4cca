#include "game/race/PlayerInLevelController.h"
#include "game/race/TarquenLevelsController.h"
#include "support/Race.h"

#include <benchmark/benchmark.h>
#include <malloc.h>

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
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd);
}

void MemoryGrowthOver200Levels(benchmark::State& state) {
    constexpr int WarmUpLevels = 10;
    for (auto _ : state) {
        Race race;
        // The scene's tables keep the size that its longest track needed, so a longer one comes first.
        PlayLevels(race, WarmUpLevels + Levels + 1, 1);
        const double before = PlayLevels(race, 1, WarmUpLevels);
        const double afterNew = PlayLevels(race, WarmUpLevels + 1, Levels);
        const double afterReplay = PlayLevels(race, WarmUpLevels + 1, Levels);

        PlayerInLevelController::levelsController().SetLocation(WarmUpLevels);
        std::size_t tracks = 0;
        for (int level = WarmUpLevels; level < WarmUpLevels + Levels; ++level)
            tracks += PlayerInLevelController::levelConfig()->GetSegment(level).capacity() *
                      sizeof(LevelSegmentType);

        state.counters["cached_tracks_KiB"] = static_cast<double>(tracks) / 1024;
        state.counters["new_levels_KiB"] = (afterNew - before) / 1024;
        state.counters["same_levels_again_KiB"] = (afterReplay - afterNew) / 1024;
    }
}
BENCHMARK(MemoryGrowthOver200Levels)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Benchmarks
