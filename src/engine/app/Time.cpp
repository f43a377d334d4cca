/*
 * Keeps scaled and real time for the frame loop in one shared record. StartClock sets the zero of
 * real time, BeginFrame advances the scaled clock, and TakeFixedStep lets a second clock catch up
 * with that one in equal steps. StartClock has to come before the first BeginFrame, or the first
 * step counts from the platform clock's own zero.
 */
#include "engine/app/Time.h"

#include "engine/base/Static.h"
#include "engine/ports/Clock.h"

namespace Engine::Time {

namespace {

constexpr float MaximumTimeScale = 100;

struct Clocks {
    double startedAt = 0;
    double frameBeganAt = 0;
    double time = 0;
    double fixedTime = 0;
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    float timeScale = 1;
    int frameCount = 0;
    int targetFrameRate = -1;
};

Static<Clocks> clocks;

} // namespace

float time() {
    return static_cast<float>(preciseTime());
}

double preciseTime() {
    return clocks->time;
}

float deltaTime() {
    return clocks->deltaTime;
}

float unscaledDeltaTime() {
    return clocks->unscaledDeltaTime;
}

float realtimeSinceStartup() {
    return static_cast<float>(preciseRealtime());
}

double preciseRealtime() {
    return ports().clock->realSeconds() - clocks->startedAt;
}

int frameCount() {
    return clocks->frameCount;
}

float timeScale() {
    return clocks->timeScale;
}

void SetTimeScale(float scale) {
    // Not-a-number fails the comparison and gives 0 as well.
    clocks->timeScale = scale > 0 ? std::min(scale, MaximumTimeScale) : 0;
}

int targetFrameRate() {
    return clocks->targetFrameRate;
}

void SetTargetFrameRate(int framesPerSecond) {
    clocks->targetFrameRate = framesPerSecond;
}

void StartClock() {
    clocks->startedAt = ports().clock->realSeconds();
}

void BeginFrame() {
    const double now = preciseRealtime();
    clocks->unscaledDeltaTime = static_cast<float>(now - std::exchange(clocks->frameBeganAt, now));
    // The cap comes before the scale: a stall of 5 s at scale 2 adds 1/3 * 2, about 0.67 s.
    clocks->deltaTime = std::min(clocks->unscaledDeltaTime, maximumDeltaTime) * clocks->timeScale;
    clocks->time += clocks->deltaTime;
    ++clocks->frameCount;
}

void SkipFrame() {
    clocks->frameBeganAt = preciseRealtime();
}

bool TakeFixedStep() {
    // Call it until it returns false. With 0.05 s passed it grants two steps, and the remaining
    // 0.01 s counts towards a later frame.
    if (clocks->fixedTime + fixedDeltaTime > clocks->time)
        return false;
    clocks->fixedTime += fixedDeltaTime;
    return true;
}

} // namespace Engine::Time
