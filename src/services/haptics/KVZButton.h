#pragma once

#include "engine/ui/controls/Button.h"
#include "utils/Framework.h"

namespace VantorelTools {

/// Adds a vibration to the button on the same object.
class KVZButton : public Component {
public:
    bool haptic = false;
    /// The name of a sound. The game has no audio, so with one set every press is an error.
    std::string sound;
    bool initedInEditMode = false;
    Ref<Button> button;

protected:
    void Awake() override;

    /// For authoring tools; the game never calls it.
    virtual void InitInEditMode() {}
    virtual void OnPressed();

    BOOST_DESCRIBE_CLASS(KVZButton, (Component), (haptic, sound, initedInEditMode), (), ())
};

} // namespace VantorelTools
