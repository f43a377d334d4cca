#pragma once

#include "core/settings/SettingsScriptable.h"
#include "engine/ui/Text.h"

namespace VantorelTools {

/// The parts of a short notice, for a game that wants to show one.
class InfoNotificationView : public Component {
public:
    Ref<Text> label;
    /// In seconds.
    float duration = 1;
    std::vector<Ref<Graphic>> fadeOutItems;

    BOOST_DESCRIBE_CLASS(InfoNotificationView, (Component), (label, duration, fadeOutItems), (), ())
};

class InfoNotificationSettings : public SettingsScriptable<InfoNotificationSettings> {
public:
    Ref<InfoNotificationView> prefab;

    BOOST_DESCRIBE_CLASS(InfoNotificationSettings, (SettingsScriptable<InfoNotificationSettings>), (prefab),
                         (), ())
};

} // namespace VantorelTools
