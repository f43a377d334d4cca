/*
 * A timer without a clock of its own, plus small math helpers. The owner starts it, passes in
 * frame time through OnUpdate, reads one of the progress curves and calls StopIsFinished to end
 * it.
 */
#pragma once

#include "engine/base/Math.h"
#include "game/Tarquen.h"

#include <numbers>

namespace Tarquen {

namespace MathHelper {

inline constexpr float Pi = std::numbers::pi_v<float>;
inline constexpr float HalfPi = Pi / 2;

/// `step` is not clamped.
constexpr float Lerp(float from, float to, float step) {
    return (to - from) * step + from;
}

} // namespace MathHelper

/// A timer that its owner advances.
struct Process {
    float elapsed = 0;
    float duration = 0;
    bool isGoing = false;

    Process() = default;
    // A negative duration gives a timer that is not going and already counts as finished, since 0
    // is greater than it.
    explicit Process(float duration) : duration(duration), isGoing(duration >= 0) {}

    void Start(float newDuration) {
        elapsed = 0;
        duration = newDuration;
        isGoing = true;
    }

    void OnUpdate(float deltaTime) {
        if (!isFinished())
            elapsed += deltaTime;
    }

    // The comparison is strict, so a timer of zero length finishes after the first update with a
    // positive time.
    bool isFinished() const { return elapsed > duration; }
    // The result can pass 1: 1.05 s of a 1 s timer gives 1.05. A zero duration is divided as 1.
    float progress() const { return elapsed / (duration != 0 ? duration : 1); }
    float smoothProgress() const { return Math::SmoothStep(0, 1, progress()); }
    float easeOutProgress() const { return std::sin(progress() * MathHelper::HalfPi); }

    /// Stops it if it is finished, and says whether it was.
    bool StopIsFinished() {
        const bool finished = isFinished();
        if (finished)
            StopProcess();
        return finished;
    }

    void StopProcess() {
        // Resetting the time makes isFinished() false again for a duration of zero or more, so
        // StopIsFinished reports an end once.
        elapsed = 0;
        isGoing = false;
    }
};
BOOST_DESCRIBE_STRUCT(Process, (), (elapsed, duration, isGoing))

} // namespace Tarquen
