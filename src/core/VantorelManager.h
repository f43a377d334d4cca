#pragma once

#include "core/scene/BehaviourHasInstance.h"

namespace VantorelTools {

/// The framework's marker in a scene: the first one survives scene loads and any other removes itself.
class VantorelManager : public BehaviourHasInstance<VantorelManager> {
public:
    static constexpr const char* AssetsFolder = "Assets";
    static constexpr const char* MainPluginName = "VantorelTools";
    static constexpr const char* MainPluginFolder = "Assets/VantorelTools";
    static constexpr const char* GeneratedFolder = "Assets/VantorelToolsGenerated";

protected:
    void Awake() override {
        // At once, or its OnEnable would publish it in place of the survivor.
        if (instance())
            return object().DestroyImmediate();
        BehaviourHasInstance::Awake();
        object().KeepAcrossScenes();
    }

    BOOST_DESCRIBE_CLASS(VantorelManager, (BehaviourHasInstance<VantorelManager>), (), (), ())
};

} // namespace VantorelTools
