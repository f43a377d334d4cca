#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/scene/SceneObject.h"
#include "game/Tarquen.h"

/// Ready-made movements that keep a screen alive. They run in real time.
namespace Tarquen::Kit {

struct ScaleKey {
    float time;
    float scale;
};

/// A clip that scales the object that plays it.
ClipPtr ScaleClip(std::initializer_list<ScaleKey> keys, bool looped = false);

/// Has the object spring to its size from `startScale` whenever it appears.
void PopsIn(SceneObject& object, float startScale = 0.7f);

/// Has it swell to `scale` and back, over and over.
void Pulses(SceneObject& object, float scale, float seconds);

/// Adds slowly turning sunbeams in the middle of `parent`.
void Sunburst(SceneObject& parent, float size, Color color);

} // namespace Tarquen::Kit
