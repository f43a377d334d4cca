#pragma once

#include "services/haptics/Haptic.h"
#include "ui/widgets/ToggleView.h"

namespace VantorelTools {

/// The switch for vibration.
class HapticSettingsView : public ToggleView {
public:
    bool value() const override { return Haptic::on(); }
    void SetValue(bool value) override { Haptic::SetOn(value); }

    BOOST_DESCRIBE_CLASS(HapticSettingsView, (ToggleView), (), (), ())
};

/// Marks the part of a settings screen that concerns only devices with haptics.
class HapticSettingsDisableOnOldView : public Component {
public:
    Ref<SceneObject> parent;

    BOOST_DESCRIBE_CLASS(HapticSettingsDisableOnOldView, (Component), (parent), (), ())
};

} // namespace VantorelTools
