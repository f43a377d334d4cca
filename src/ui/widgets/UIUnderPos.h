#pragma once

#include "core/scene/BehaviourHasInstance.h"
#include "engine/ui/Canvas.h"

namespace VantorelTools {

/// Tells which interface objects lie under the fingers, or under the mouse.
class UIUnderPos : public BehaviourHasInstance<UIUnderPos> {
public:
    using Visitor = std::function<void(SceneObject&)>;

    /// Objects under these roots belong to the world and are not reported. Either may be unset.
    Ref<Canvas> rootOfWorld;
    Ref<SceneObject> rootTransformOfWorld;

    bool FingersAboveUI();
    void IterateUIUnderFingers(const Visitor& onUIUnderPos);
    void IterateUIUnderPos(Vector2 screenPos, const Visitor& onUIUnderPos);

private:
    void FindUIUnderFingers();
    bool IsWorld(const SceneObject& hit) const;

    std::vector<Ref<SceneObject>> _uiUnderFingers;
    double _underFingersLastTime = -1;
    std::vector<Ref<SceneObject>> _hits;

    BOOST_DESCRIBE_CLASS(UIUnderPos, (BehaviourHasInstance<UIUnderPos>), (rootOfWorld, rootTransformOfWorld),
                         (), ())
};

} // namespace VantorelTools
