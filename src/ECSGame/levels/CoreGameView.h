#pragma once

#include "core/scene/BehaviourHasInstance.h"

namespace VantorelTools {

/// The head-up display, shown while a level is being played.
class CoreGameView : public BehaviourHasInstance<CoreGameView> {
public:
    Ref<SceneObject> shownParent;

    bool shown() const { return shownParent->activeSelf(); }
    bool isPlaying() const;

protected:
    void Update() override;
    virtual void SetShown(bool shown);
    virtual void OnCoreGameShown();

    BOOST_DESCRIBE_CLASS(CoreGameView, (BehaviourHasInstance<CoreGameView>), (shownParent), (), ())
};

} // namespace VantorelTools
