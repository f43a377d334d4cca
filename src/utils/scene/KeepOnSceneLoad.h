#pragma once

#include "engine/scene/SceneObject.h"
#include "utils/Framework.h"

namespace VantorelTools {

/// Lets its object survive scene loads.
class KeepOnSceneLoad : public Component {
    void Awake() override { object().KeepAcrossScenes(); }

    BOOST_DESCRIBE_CLASS(KeepOnSceneLoad, (Component), (), (), ())
};

} // namespace VantorelTools
