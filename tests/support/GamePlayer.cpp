/*
 * Plays the game through its buttons, waiting on what is shown rather than on fixed frame counts.
 */
#include "support/GamePlayer.h"

#include "engine/base/Random.h"

namespace Testing {

void GamePlayer::StartGame(ApplicationSetup setup, std::uint64_t seed) {
    // The capture copies the old function before the assignment replaces it. Seeding just before
    // the content registers gives equal seeds the same random sequence from there.
    setup.registerContent = [registerContent = setup.registerContent, seed] {
        Random::Seed(seed);
        registerContent();
    };
    Start(std::move(setup));
    WaitFor("Menu");
}

void GamePlayer::WaitFor(std::string_view path) {
    if (!StepUntil([path] { return IsShown(path); }, 15s))
        throw InvalidOperationError("{0} never appears", path);
    // One long frame carries the opening animation past its end.
    StepOnce(250ms);
}

void GamePlayer::Race(std::chrono::duration<double> reactionTime) {
    static constexpr std::array Buttons{"Race/Run", "Race/Jump", "Race/Swim"};
    const auto fitting = [] { return LevelSegmentTypeUtils::GetCorrectPlayerType(racers().GetZoneType()); };
    const auto over = [] { return !levels().isPlaying(); };

    Tap("Play");
    while (!over()) {
        if (!StepUntil([&] { return over() || fitting() != racers().player().type; }))
            throw InvalidOperationError("the race has stalled");
        // With no reaction time this runs no frame and only asks whether the race is over.
        if (!StepUntil(over, reactionTime))
            Tap(Buttons.at(static_cast<std::size_t>(fitting())));
    }
}

void GamePlayer::SkipToReward() {
    Tap("Play");
    levels().DoWin();
    WaitFor("Win/Next");
}

} // namespace Testing
