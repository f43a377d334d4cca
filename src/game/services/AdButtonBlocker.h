#pragma once

#include "engine/ui/Appearance.h"
#include "game/Tarquen.h"

namespace Tarquen {

/// Disables a group of controls while there is no rewarded video. Either reference may be unset.
class AdButtonBlocker : public Component {
public:
    Ref<SceneObject> notAvailableParent;
    /// By default the one on this object.
    Ref<CanvasGroup> canvasGroup;

protected:
    virtual bool RewardedAvailable() const { return true; }
    virtual bool GameLoaded() const { return true; }

private:
    void Awake() override;
    void Update() override;

    BOOST_DESCRIBE_CLASS(AdButtonBlocker, (Component), (notAvailableParent, canvasGroup), (), ())
};

class TarquenAdButtonBlocker : public AdButtonBlocker {
    bool RewardedAvailable() const override;
    bool GameLoaded() const override;

    BOOST_DESCRIBE_CLASS(TarquenAdButtonBlocker, (AdButtonBlocker), (), (), ())
};

} // namespace Tarquen
