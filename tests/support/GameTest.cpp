/*
 * Starts the game with a constant seed and drives it by what appears on the screen.
 */
#include "support/GameTest.h"

#include "engine/base/Random.h"

namespace Testing {

void GameTest::StartGame(ApplicationSetup setup) {
    // Wraps the setup's own function, so that the seed is set right before the content registers.
    setup.registerContent = [registerContent = setup.registerContent] {
        Random::Seed(1);
        registerContent();
    };
    Start(std::move(setup));
    WaitFor("Menu");
}

void GameTest::WaitFor(std::string_view path) {
    // At 30 frames a second the limit is about 450 frames.
    if (!StepUntil([path] { return IsShown(path); }, 15s))
        throw InvalidOperationError("{0} never appears", path);
    StepOnce(250ms);
}

void GameTest::Race(std::chrono::duration<double> reactionTime) {
    static constexpr std::array Buttons{"Race/Run", "Race/Jump", "Race/Swim"};
    const auto fitting = [] { return LevelSegmentTypeUtils::GetCorrectPlayerType(racers().GetZoneType()); };
    const auto over = [] { return !levels().isPlaying(); };

    Tap("Play");
    while (!over()) {
        // Waits until the player's type no longer fits the zone; a minute without that, or the
        // finish, counts as a stall.
        if (!StepUntil([&] { return over() || fitting() != racers().player().type; }))
            throw InvalidOperationError("the race has stalled");
        // The race may end during the reaction time, and then no button is tapped.
        if (!StepUntil(over, reactionTime))
            Tap(Buttons.at(static_cast<std::size_t>(fitting())));
    }
}

void GameTest::SkipToReward() {
    Tap("Play");
    levels().DoWin();
    WaitFor("Win/Next");
}

} // namespace Testing
