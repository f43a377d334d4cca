#pragma once

#include "game/TarquenRoot.h"
#include "game/race/PlayerInLevelController.h"
#include "scenes/MainScene.h"
#include "support/Driver.h"

namespace Testing {

using namespace Tarquen;

/// The real game with a chosen random seed, played through its buttons as a person would. The tests and
/// the balance simulator both play it.
class GamePlayer : public Driver {
public:
    /// Runs until the menu stands still.
    void StartGame(ApplicationSetup setup = GameSetup(), std::uint64_t seed = 1);

    static TarquenLevelsController& levels() { return *TarquenRoot::instance()->levels; }
    static PlayerInLevelController& racers() { return Controller::Require<PlayerInLevelController>(); }
    static double money() { return PlayerMoneyController::GetData().amount; }

    /// Runs until the object is shown and has sprung to its size; throws if it never is.
    void WaitFor(std::string_view path);

    /// Presses Play and races to the finish, pressing each fitting button that long after it was due.
    void Race(std::chrono::duration<double> reactionTime = 0s);

    /// Wins without racing, and waits for the win window's buttons.
    void SkipToReward();
};

} // namespace Testing
