#pragma once

#include "support/GamePlayer.h"

namespace Testing {

/// The real game with a fixed random seed, played through its buttons at 30 frames a second.
class GameTest : public testing::Test, public GamePlayer {
protected:
    GameTest() { frameTime = 1s / 30.0; }
};

} // namespace Testing
