/*
 * Computes the progress of timed processes and builds new ones from old. The helpers work on
 * copies or through Create, so the process passed in stays as it was.
 */
#include "ECSGame/time/DurableProcess.h"

#include "ECSGame/time/Sprites.h"
#include "engine/base/Math.h"
#include "utils/Collections.h"

#include <numeric>

namespace VantorelTools {

float DurableProcess::progress() const {
    // Tick can carry elapsed past duration, and the clamp then keeps the result at 1.
    return Math::Clamp01(elapsed / duration);
}

void DurableProcess::SetProgress(float progress) {
    elapsed = duration * Math::Clamp01(progress);
}

namespace DurableProcessUtils {

namespace {

int Sum(std::span<const int> counts) {
    return std::reduce(counts.begin(), counts.end());
}

} // namespace

DurableProcess Add(const DurableProcess& p1, const DurableProcess& p2) {
    return DurableProcess::Create(p1.duration + p2.duration);
}

DurableProcess SplitLoops(const DurableProcess& p, int loops) {
    const float duration = p.duration / loops;
    return DurableProcess::Create(duration, std::fmod(p.elapsed, duration));
}

DurableProcess SpeedUp(DurableProcess p, float speedMul) {
    p.SetSpeed(p.speed() * speedMul);
    return p;
}

DurableProcess WithProgress(DurableProcess p, float progress) {
    p.SetProgress(progress);
    return p;
}

DurableProcess Join(std::span<const int> frameCounts) {
    return Sprites::CreateAnimProcess(Sum(frameCounts), 1);
}

// Maps overall progress onto one part, in proportion to its frames. With duration 10, counts {10,
// 30} and ind 1, share is 0.75 and before 0.25, so progress 0.5 gives a process of 7.5 at progress
// 1/3. SetProgress clamps it to 0 before the part's turn and to 1 after.
DurableProcess Split(const DurableProcess& p, int ind, std::span<const int> frameCounts) {
    const float total = Sum(frameCounts);
    const float share = Utils::At(frameCounts, ind) / total;
    const float before = Sum(frameCounts.first(ind)) / total;
    return WithProgress(DurableProcess::Create(p.duration * share), (p.progress() - before) / share);
}

} // namespace DurableProcessUtils
} // namespace VantorelTools
