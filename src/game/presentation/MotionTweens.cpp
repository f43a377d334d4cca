/*
 * Two tweens that write to their target on each progress call. The jiggle is computed from the
 * position kept in Awake, so it does not drift; the spin ignores the progress and adds a turn for
 * the frame's time.
 */
#include "game/presentation/MotionTweens.h"

#include "engine/app/Time.h"
#include "game/presentation/Process.h"

namespace Tarquen {

void TweenJiggle::Awake() {
    TweenInTime::Awake();
    startPosition = target->position();
}

void TweenJiggle::OnProgress(float progress) {
    // With easeOut, progress 0.5 becomes about 0.71. The offset is largest at progress 1 and back
    // to zero at 2.
    if (easeOut)
        progress = std::sin(progress * MathHelper::HalfPi);
    target->SetPosition(startPosition + jiggle * Math::PingPong(progress, 1));
}

void TweenSpinning::OnProgress(float) {
    const Vector3 turn = rotation * Time::deltaTime();
    if (local)
        target->SetLocalEulerAngles(target->localEulerAngles() + turn);
    else
        target->SetEulerAngles(target->eulerAngles() + turn);
}

} // namespace Tarquen
