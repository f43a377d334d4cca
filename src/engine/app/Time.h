#pragma once

/// The clocks of the frame loop, in seconds.
namespace Engine::Time {

inline constexpr float fixedDeltaTime = 0.02f;

/// A longer frame counts as this long in scaled time, so that a stall does not become a leap.
inline constexpr float maximumDeltaTime = 1.0f / 3;

/// Scaled time since the start, as of the beginning of this frame.
float time();
double preciseTime();

/// This frame's step in scaled time.
float deltaTime();

/// How long the last frame really took.
float unscaledDeltaTime();

/// Read from the clock at each call.
float realtimeSinceStartup();
double preciseRealtime();

int frameCount();

float timeScale();
/// Kept within 0 to 100.
void SetTimeScale(float scale);

/// Frames a second that the loop keeps to by sleeping; 0 or less sets no limit.
int targetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

// For the Application.

void StartClock();
void BeginFrame();
/// Forgets the time since the last frame began.
void SkipFrame();
/// Uses up one fixed step of the scaled time that has passed, if a whole one has.
bool TakeFixedStep();

} // namespace Engine::Time
