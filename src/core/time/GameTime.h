#pragma once

#include "engine/async/Task.h"
#include "utils/Framework.h"

namespace VantorelTools {

/// The game's own clock. The root advances it; everyone else reads it through GameTime.
struct GameClock {
    float time = 0;
    float deltaTime = 0;
    float speed = 1;

    static GameClock& current();
};

/// The game clock, and the one place that sets the engine's time scale: speed, debug speed and pause all
/// meet here.
namespace GameTime {

float time();
float deltaTime();

bool paused();
void SetPause(bool pause);
void Pause();
void Unpause();

/// Applies a changed speed, unless the game is paused.
void UpdateEngineTimeSpeed();

/// These ease the time scale to its new value over `duration` real seconds.
Task<> SetPauseSoft(bool pause, float duration);
Task<> PauseSoft(float duration);
Task<> UnpauseSoft(float duration);
bool IsChangingSoft();

} // namespace GameTime
} // namespace VantorelTools
