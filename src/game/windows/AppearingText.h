#pragma once

#include "engine/async/Task.h"
#include "engine/ui/Text.h"
#include "game/Tarquen.h"

namespace Tarquen {

/// A text whose parent object lands on the screen from five times its size.
class AppearingText : public Component {
public:
    Ref<Text> text;

    void Animate(std::string_view placeText);

private:
    Task<> Shrink(Ref<SceneObject> parent);

    BOOST_DESCRIBE_CLASS(AppearingText, (Component), (text), (), ())
};

} // namespace Tarquen
