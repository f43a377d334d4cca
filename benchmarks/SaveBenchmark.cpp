/*
 * Times how the world of a running game is turned into save bytes and back, for the game's own
 * world and for worlds grown by 1,000 to 100,000 entities. Encoding and decoding are not handed a
 * world, so a GrownGame has to stay alive around them. The grown worlds are also fitted to a cost
 * that is linear in the entities.
 */
#include "ECSGame/ECS_SAVE_MIGRATION/world/UnversioningConverter.h"
#include "ECSGame/entities/ECSUtils.h"
#include "ECSGame/time/DurableProcess.h"
#include "game/race/PlayerInLevelController.h"
#include "scenes/MainScene.h"
#include "support/FakePlatform.h"
#include "support/Stopwatch.h"

#include <benchmark/benchmark.h>

namespace Benchmarks {
namespace {

using namespace Tarquen;

/// The real game with that many further entities, each of two components.
class GrownGame {
public:
    explicit GrownGame(std::int64_t entities) {
        for (int ind = 0; ind < entities; ++ind)
            ECSUtils::CreateEntity(PlayerInLevel{.ind = ind}, DurableProcess{});
    }

private:
    // Declared before the application, which is built from its ports and so has to be destroyed
    // first.
    Testing::FakePlatform _device;
    Application _application{_device.Connect(), GameSetup()};
};

std::string Encode() {
    BinaryWriter bw;
    UnversioningConverter::VersionedToUnversioned().Write(bw);
    return bw.bytes();
}

void EncodeTheGamesWorld(benchmark::State& state) {
    const GrownGame game(0);
    Stopwatch encoding;
    for (auto _ : state)
        encoding.Lap(1, [] { benchmark::DoNotOptimize(Encode()); });
    // Seconds for one encoding, times 60 frames, times 100: 1 ms gives 0.001 * 60 * 100 = 6
    // percent.
    state.counters["percent_of_60Hz_frame"] = encoding.processor() * 60 * 100;
}
BENCHMARK(EncodeTheGamesWorld)->Unit(benchmark::kMicrosecond);

void EncodeEntities(benchmark::State& state) {
    const GrownGame game(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(Encode());
    state.SetComplexityN(state.range(0));
}
// Long enough that the first round, which has to get its memory from the system, does not stand alone.
BENCHMARK(EncodeEntities)
    ->MinTime(2)

    ->RangeMultiplier(10)
    ->Range(1'000, 100'000)
    ->Complexity(benchmark::oN);

void DecodeEntities(benchmark::State& state) {
    const GrownGame game(state.range(0));
    // Encoded once, outside the loop, so that only reading and converting are timed.
    const std::string bytes = Encode();
    for (auto _ : state) {
        BinaryReader br(bytes);
        UnversionedWorldData world;
        world.Read(br);
        UnversioningConverter::UnversionedToVersioned(world);
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(DecodeEntities)

    ->RangeMultiplier(10)
    ->Range(1'000, 100'000)
    ->Complexity(benchmark::oN);

} // namespace
} // namespace Benchmarks
