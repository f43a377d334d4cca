#pragma once

#include "engine/scene/Component.h"
#include "utils/Framework.h"

namespace VantorelTools {

/// A gate that switches all pressing off, until further notice or for some frames.
class UI : public Component {
public:
    static constexpr int FramesDelay = 3;

    static void EnsureInited();

    static bool pressEnabled();
    static void SetPressEnabled(bool value);
    static void DelayPressing(int frames);

    static void UpdateEventSystem();

private:
    void Awake() override;
    void Update() override;

    BOOST_DESCRIBE_CLASS(UI, (Component), (), (), ())
};

} // namespace VantorelTools
