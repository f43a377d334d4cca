/*
 * Plain data for promoted apps, their show flags, and a view's references; nothing here acts on
 * them.
 */
#pragma once

#include "core/settings/SettingsScriptable.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"

// The maker's other apps, for a game that promotes them.
namespace VantorelTools {

struct CrossMarketingAppData {
    /// Stands for a missing store id.
    static constexpr const char* noId = "???????";

    // -1 marks an entry that has not been given an id, here and in CrossMarketingShowFlag.
    int id = -1;
    std::string appName;
    std::string appleID = noId;
    std::string androidPackageId = noId;
    SpritePtr icon;
    // An app is shown on both platforms unless its data says otherwise.
    bool showIOS = true;
    bool showAndroid = true;
};
BOOST_DESCRIBE_STRUCT(CrossMarketingAppData, (),
                      (id, appName, appleID, androidPackageId, icon, showIOS, showAndroid))

struct CrossMarketingShowFlag {
    int id = -1;
    // Off by default, the opposite of the platform flags above, so a new entry has to be switched
    // on.
    bool show = false;
};
BOOST_DESCRIBE_STRUCT(CrossMarketingShowFlag, (), (id, show))

struct CrossMarketingConfig {
    std::vector<CrossMarketingAppData> data;
};
BOOST_DESCRIBE_STRUCT(CrossMarketingConfig, (), (data))

class CrossMarketingShowSettings : public SettingsScriptable<CrossMarketingShowSettings> {
public:
    std::vector<CrossMarketingShowFlag> data;

    BOOST_DESCRIBE_CLASS(CrossMarketingShowSettings, (SettingsScriptable<CrossMarketingShowSettings>), (data),
                         (), ())
};

// Only holds references to its controls; it subscribes to nothing itself.
class CrossMarketingView : public Component {
public:
    Ref<Button> button;
    Ref<Text> header;
    Ref<Image> image;

    BOOST_DESCRIBE_CLASS(CrossMarketingView, (Component), (button, header, image), (), ())
};

} // namespace VantorelTools
