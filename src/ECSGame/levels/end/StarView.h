#pragma once

#include "engine/scene/SceneObject.h"
#include "utils/Framework.h"

namespace VantorelTools {

/// One star of the win window.
class StarView : public Component {
public:
    Ref<SceneObject> starParent;

    void SetState(bool collected) { starParent->SetActive(collected); }

    BOOST_DESCRIBE_CLASS(StarView, (Component), (starParent), (), ())
};

} // namespace VantorelTools
