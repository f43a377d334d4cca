#pragma once

#include "core/settings/SettingsScriptable.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/InputField.h"
#include "ui/windows/Window.h"

// The data of a two-step rating dialog. Nothing drives it in this build.
namespace VantorelTools {

class DoYouLikeOurGameWindow : public Window {
public:
    std::vector<Ref<Button>> starButtons;
    std::vector<Ref<SceneObject>> starChecked;
    Ref<SceneObject> starsSelected;
    Ref<Button> okButton;

    BOOST_DESCRIBE_CLASS(DoYouLikeOurGameWindow, (Window),
                         (starButtons, starChecked, starsSelected, okButton), (), ())
};

class MessageToDevelopersWindow : public Window {
public:
    Ref<InputField> message;
    Ref<SceneObject> isSending;

    BOOST_DESCRIBE_CLASS(MessageToDevelopersWindow, (Window), (message, isSending), (), ())
};

/// A rating window's template is named after its class.
template <class T>
struct RateAppWindowPrefabSettings : WindowPrefabSettings<T> {
    std::string prefabName() const { return TypeOf<T>().name; }
    std::string defaultPath() const { return "RateAppAdvanced/" + prefabName(); }

    BOOST_DESCRIBE_CLASS(RateAppWindowPrefabSettings, (WindowPrefabSettings<T>), (), (), ())
};

struct DoYouLikeOurGameSettings : RateAppWindowPrefabSettings<DoYouLikeOurGameWindow> {
    std::string title() const { return "do you like our game"; }

    BOOST_DESCRIBE_CLASS(DoYouLikeOurGameSettings, (RateAppWindowPrefabSettings<DoYouLikeOurGameWindow>), (),
                         (), ())
};

struct MessageToDevelopersSettings : RateAppWindowPrefabSettings<MessageToDevelopersWindow> {
    std::string title() const { return "message to devs"; }

    BOOST_DESCRIBE_CLASS(MessageToDevelopersSettings,
                         (RateAppWindowPrefabSettings<MessageToDevelopersWindow>), (), (), ())
};

class RateAppAdvancedSettings : public SettingsScriptable<RateAppAdvancedSettings> {
public:
    DoYouLikeOurGameSettings doYouLikeWindow;
    MessageToDevelopersSettings messageToDevelopersWindow;
    /// In seconds.
    float startDelay = 300;
    float nextDelay = 86400;
    int attempts = 3;

    BOOST_DESCRIBE_CLASS(RateAppAdvancedSettings, (SettingsScriptable<RateAppAdvancedSettings>),
                         (doYouLikeWindow, messageToDevelopersWindow, startDelay, nextDelay, attempts), (),
                         ())
};

} // namespace VantorelTools
