#pragma once

#include "core/time/AsyncUtils.h"
#include "engine/scene/SceneObject.h"

/// Steady changes of an object's placement, to be awaited. They outlast the object harmlessly.
namespace VantorelTools::Utils {

inline Task<> MovingTo(Ref<SceneObject> tr, Vector3 tgtPos, float duration, bool realtime = false,
                       bool local = false) {
    const Vector3 start = local ? tr->localPosition() : tr->position();
    const auto place = local ? &SceneObject::SetLocalPosition : &SceneObject::SetPosition;
    const auto move = [=](float progress) {
        if (tr)
            std::invoke(place, *tr, Math::Lerp(start, tgtPos, progress));
    };
    return AsyncUtils::SecondsWithProgress(duration, move, realtime);
}

/// The scale becomes uniform, starting from its x.
inline Task<> ScalingTo(Ref<SceneObject> tr, float tgtScale, float duration, bool realTime = false) {
    const auto scale = [tr, start = tr->localScale().x, tgtScale](float progress) {
        if (tr)
            tr->SetLocalScale(Math::Lerp(start, tgtScale, progress));
    };
    return AsyncUtils::SecondsWithProgress(duration, scale, realTime);
}

} // namespace VantorelTools::Utils
