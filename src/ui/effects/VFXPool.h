#pragma once

#include "engine/scene/SceneObject.h"
#include "utils/Framework.h"

#include <queue>

namespace VantorelTools {

class VFXPool;

/// A particle effect that hides itself, and goes back to its pool, when its time is up.
class VFXView : public Component {
public:
    /// In seconds of game time; the template has to give it.
    float duration = -1;

    /// `pool` may be null.
    void Show(Vector3 pos, VFXPool* pool);

private:
    void Update() override;

    Ref<VFXPool> _pool;
    float _remaining = 0;

    BOOST_DESCRIBE_CLASS(VFXView, (Component), (duration), (), ())
};

/// Copies of one effect, made ahead and used over and over.
class VFXPool : public Component {
public:
    Ref<VFXView> prefab;
    int initialCount = 10;

    void Show(Vector3 pos);
    void Return(VFXView& inst) { _inPool.emplace(inst); }

    /// Adds one idle copy.
    void Instantiate();

private:
    void Awake() override;

    std::queue<Ref<VFXView>> _inPool;

    BOOST_DESCRIBE_CLASS(VFXPool, (Component), (prefab, initialCount), (), ())
};

} // namespace VantorelTools
