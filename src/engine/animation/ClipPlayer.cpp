/*
 * Wraps a playback as a component, posing the first frame immediately on Play and advancing in
 * Update until the clip ends.
 */
#include "engine/animation/ClipPlayer.h"

#include "engine/app/Time.h"

namespace Engine {

void ClipPlayer::Play(ClipPtr clip) {
    _playback.Start(std::move(clip), object());
    _playback.Advance(0);
}

void ClipPlayer::OnEnable() {
    if (automaticClip)
        Play(automaticClip);
}

void ClipPlayer::Update() {
    if (isPlaying())
        _playback.Advance(useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
}

} // namespace Engine
