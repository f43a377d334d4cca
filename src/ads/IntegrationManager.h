#pragma once

#include "ads/AdsManager.h"
#include "core/scene/BehaviourHasInstance.h"

namespace VantorelTools {

/// The base of the components that start an outside service.
template <class TSelf>
class IntegrationManager : public BehaviourHasInstance<TSelf> {
protected:
    void Awake() override {
        if (destroyIfAdsNotSelected() && dynamic_cast<Component*>(AdsManager::adsSourceSDK()) != this)
            this->object().DestroyImmediate();
        else
            BehaviourHasInstance<TSelf>::Awake();
    }

    /// Whether the object goes unless it is the real source of advertisements.
    virtual bool destroyIfAdsNotSelected() const { return false; }

    BOOST_DESCRIBE_CLASS(IntegrationManager, (BehaviourHasInstance<TSelf>), (), (), ())
};

} // namespace VantorelTools
