#pragma once

#include "utils/Framework.h"

#include <boost/describe.hpp>

#include <concepts>
#include <span>

namespace VantorelTools {

/// What a component needs for AbstractDurableProcessSystem to tick it.
template <class T>
concept IDurableProcess = requires(T process) {
    process.elapsed += process.speed();
    bool{process.paused};
    bool{process.finished()};
    bool{process.ticksOffline};
};

/// How far something that takes time has got. On an entity, it is ticked by DurableProcessSystem.
struct DurableProcess {
    float elapsed = 0;
    float duration = 0;
    bool paused = false;
    /// So that an all-zero record runs at speed 1.
    float _speedMinus1 = 0;
    /// Whether the time that the player spends away advances it too.
    bool ticksOffline = false;

    static DurableProcess Create(float duration, float elapsed = 0, bool ticksOffline = false) {
        return {.elapsed = elapsed, .duration = duration, .ticksOffline = ticksOffline};
    }

    float speed() const { return _speedMinus1 + 1; }
    void SetSpeed(float speed) { _speedMinus1 = speed - 1; }
    float remaining() const { return duration - elapsed; }
    bool finished() const { return elapsed >= duration; }

    /// From 0 to 1.
    float progress() const;
    void SetProgress(float progress);

    BOOST_DESCRIBE_CLASS(DurableProcess, (), (elapsed, duration, paused, _speedMinus1, ticksOffline), (), ())
};

/// Combining and splitting processes.
namespace DurableProcessUtils {

void Tick(IDurableProcess auto& p, float deltaTime) {
    p.elapsed += p.speed() * deltaTime;
}

/// A new process as long as both.
DurableProcess Add(const DurableProcess& p1, const DurableProcess& p2);
/// The repetition that `p` is in, when it consists of `loops` equal ones.
DurableProcess SplitLoops(const DurableProcess& p, int loops);
DurableProcess SpeedUp(DurableProcess p, float speedMul);
DurableProcess WithProgress(DurableProcess p, float progress);

/// The process of several sprite animations in a row, and the part of it that belongs to one of them.
DurableProcess Join(std::span<const int> frameCounts);
DurableProcess Split(const DurableProcess& p, int ind, std::span<const int> frameCounts);

} // namespace DurableProcessUtils
} // namespace VantorelTools
