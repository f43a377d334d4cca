#pragma once

#include "engine/async/Waits.h"
#include "utils/Framework.h"

/// The framework's waits, on top of the engine's.
namespace VantorelTools::AsyncUtils {

/// Takes the configured real time, except in release builds.
Task<> SimulateInternetDelayIfDebug();

/// Reports 0 at once, the progress once a frame, and exactly 1 at the end.
Task<> SecondsWithProgress(float duration, std::function<void(float)> onProgressUpdated,
                           bool realTime = false);

/// Waits for the end of the frame that many times.
Task<> FramesCount(int frames);

// These return at once and run `action`, if there is one, later.

void ExecuteAfter(float duration, std::function<void()> action);
void ExecuteAfterRealTime(float duration, std::function<void()> action);
void ExecuteNextFrame(std::function<void()> action);
void ExecuteAfterFrames(int frames, std::function<void()> action);

} // namespace VantorelTools::AsyncUtils
