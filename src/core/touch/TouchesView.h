#pragma once

#include "core/scene/BehaviourHasInstance.h"
#include "core/touch/TouchView.h"
#include "core/touch/TouchesManager.h"

#include <map>
#include <queue>

namespace VantorelTools {

/// An overlay that marks each finger, for recordings.
class TouchesView : public BehaviourHasInstance<TouchesView> {
public:
    Ref<TouchView> prefab;
    /// Takes world points to the screen. When unset, the world is the overlay's own, which is the screen.
    Ref<Camera> uiCamera;
    /// Markers made in advance.
    int StartCount = 2;
    bool showTouches = false;

    /// The marker has begun to appear.
    TouchView& GetFromPool();
    void ReturnToPool(TouchView& view) { _pool.emplace(view); }
    TouchView& CreateTouch();

private:
    void Awake() override;
    void Update() override;
    void AddToPool();

    std::queue<Ref<TouchView>> _pool;
    std::map<std::int64_t, Touch> _touchesFromInput;
    std::map<std::int64_t, Ref<TouchView>> _touchViewsFromInputTouches;

    BOOST_DESCRIBE_CLASS(TouchesView, (BehaviourHasInstance<TouchesView>),
                         (prefab, uiCamera, StartCount, showTouches), (), ())
};

} // namespace VantorelTools
