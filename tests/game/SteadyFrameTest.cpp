/*
 * Checks that a race, once its display has warmed up, runs without a heap allocation on the test's
 * thread and within forty draw calls a frame. The same stretch is raced twice, and the allocations
 * of the second run are counted through hooks in the sanitizer's allocator.
 */
#include "ECSGame/entities/ECSUtils.h"
#include "game/race/PlayerInLevelController.h"
#include "game/race/TarquenLevelsController.h"
#include "scenes/MainScene.h"
#include "support/Driver.h"

// The sanitizer owns the heap here, and reports to whoever asks.
extern "C" int __sanitizer_install_malloc_and_free_hooks( // NOLINT(bugprone-reserved-identifier)
    void (*onMalloc)(const volatile void*, std::size_t), void (*onFree)(const volatile void*));

namespace Testing {
namespace {

using namespace Tarquen;

thread_local std::size_t allocations = 0;

// The hooks go in once, on the first call, and stay; the result is how far the count grew across
// the action.
std::size_t AllocationsOf(const auto& action) {
    [[maybe_unused]] static const int installed = __sanitizer_install_malloc_and_free_hooks(
        [](const volatile void*, std::size_t) { ++allocations; }, [](const volatile void*) {});
    const std::size_t before = allocations;
    action();
    return allocations - before;
}

using SteadyFrame = DriverTest;

TEST_F(SteadyFrame, ARaceAllocatesNothingAndNeedsAtMostFortyDrawCalls) {
    // Proves that the hooks count at all: a dead counter would read 0 and pass the real check
    // below.
    ASSERT_EQ(AllocationsOf([] { return std::vector<int>(9); }), 1u);
    Start(GameSetup());
    auto& racers = Controller::Require<PlayerInLevelController>();
    PlayerInLevelController::levelsController().SetLocation(2);
    Step(1s);
    Tap("Play");

    std::size_t mostDrawCalls = 0;
    const auto raceOverWaterAndWalls = [&] {
        while (racers.player().x < 27) {
            racers.OnTypeChangePressed(LevelSegmentTypeUtils::GetCorrectPlayerType(racers.GetZoneType()), 0);
            Step();
            mostDrawCalls = std::max(mostDrawCalls, platform.renderer.drawCalls);
        }
    };
    // The first time over, each part of the display is shown for the first time and gets its buffers.
    raceOverWaterAndWalls();
    // Back to the start, so that the measured run meets the same water and walls as the first.
    ECSUtils::ForEachEntityWith<PlayerInLevel>([](Entity e) {
        ECSUtils::ModifyComponent<PlayerInLevel>(e, [](PlayerInLevel& racer) { racer.x = 0; });
    });
    Step();

    EXPECT_EQ(AllocationsOf(raceOverWaterAndWalls), 0u);
    EXPECT_LE(mostDrawCalls, 40u);
}

} // namespace
} // namespace Testing
