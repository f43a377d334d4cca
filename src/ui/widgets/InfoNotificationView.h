#pragma once

#include "core/settings/SettingsScriptable.h"
#include "engine/async/Task.h"
#include "engine/ui/Text.h"

namespace VantorelTools {

/// A short notice that goes by itself: it stands for `duration`, then fades out and is gone.
class InfoNotificationView : public Component {
public:
    Ref<Text> label;
    /// In seconds of real time, so that a paused game does not keep it.
    float duration = 1;
    std::vector<Ref<Graphic>> fadeOutItems;

    /// Shows a copy of the template of InfoNotificationSettings in place of the last notice. Without a
    /// template the text reaches only the log.
    static void Show(std::string text);

private:
    static Task<> Play(Ref<InfoNotificationView> notice);

    BOOST_DESCRIBE_CLASS(InfoNotificationView, (Component), (label, duration, fadeOutItems), (), ())
};

class InfoNotificationSettings : public SettingsScriptable<InfoNotificationSettings> {
public:
    /// The template is by default the one named "InfoNotification", so that an asset that cannot be read
    /// still leaves the notices seen.
    InfoNotificationSettings();

    Ref<InfoNotificationView> prefab;

    BOOST_DESCRIBE_CLASS(InfoNotificationSettings, (SettingsScriptable<InfoNotificationSettings>), (prefab),
                         (), ())
};

} // namespace VantorelTools
