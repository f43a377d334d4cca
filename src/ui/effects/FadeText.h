#pragma once

#include "engine/async/Task.h"
#include "engine/ui/Text.h"
#include "utils/Framework.h"

namespace VantorelTools {

/// The template of a text that floats away and fades, in game time.
class FadeText : public Component {
public:
    Ref<Text> label;
    float duration = 1;
    /// The whole way, in world space.
    Vector3 move{10, 30, 0};

    /// Hides the template and plays a copy, which is destroyed at the end.
    Task<> PlayInstance(std::string text, Vector3 worldCoo, SceneObject* parent);

    BOOST_DESCRIBE_CLASS(FadeText, (Component), (label, duration, move), (), ())
};

} // namespace VantorelTools
