/*
 * Declares the settings window, the asset that holds its prefab and skin, and the components that
 * apply the skin and open the window. OpenSettings leads to SettingsWindow::Show, which takes the
 * prefab from SettingsModuleSettings; SettingsCustomization reads its fonts and pictures from the
 * same object.
 */
#pragma once

#include "engine/ui/controls/Button.h"
#include "ui/windows/Window.h"
#include "ui/windows/WindowCustomization.h"

namespace VantorelTools {

// Declared early because SettingsWindow returns a reference to it before its definition.
class SettingsModuleSettings;

/// What it holds is up to its template.
class SettingsWindow : public Window {
public:
    static SettingsModuleSettings& settings();
    static void Show();

    BOOST_DESCRIBE_CLASS(SettingsWindow, (Window), (), (), ())
};

struct SettingsWindowPrefabSettings : WindowPrefabSettings<SettingsWindow> {
    std::string title() const { return "Settings window"; }
    std::string defaultPath() const { return "Settings/SettingsWindow"; }

    BOOST_DESCRIBE_CLASS(SettingsWindowPrefabSettings, (WindowPrefabSettings<SettingsWindow>), (), (), ())
};

class SettingsModuleSettings : public SettingsScriptable<SettingsModuleSettings> {
public:
    /// The window is by default the template named after it, so that an asset that cannot be read still
    /// leaves the game its settings.
    SettingsModuleSettings();

    SettingsWindowPrefabSettings window;
    FontPtr headerFont;
    FontPtr captionFont;
    FontPtr infoFont;
    SpritePtr windowPic;
    SpritePtr crossPic;
    SpritePtr onPic;
    SpritePtr offPic;
    SpritePtr starsPic;

    // Reflection sees only the members listed here, so a new field has to be added to the list
    // too.
    BOOST_DESCRIBE_CLASS(SettingsModuleSettings, (SettingsScriptable<SettingsModuleSettings>),
                         (window, headerFont, captionFont, infoFont, windowPic, crossPic, onPic, offPic,
                          starsPic),
                         (), ())
};

// The references to the parts of one window that take the skin. The lists may be empty, in which
// case nothing is set for them.
class SettingsCustomization : public WindowCustomization {
public:
    Ref<Text> header;
    std::vector<Ref<Text>> captions;
    Ref<Text> info;
    Ref<Image> window;
    Ref<Image> cross;
    std::vector<Ref<Image>> ons;
    std::vector<Ref<Image>> offs;
    std::vector<Ref<Image>> stars;

private:
    void Customize() override;

    BOOST_DESCRIBE_CLASS(SettingsCustomization, (WindowCustomization),
                         (header, captions, info, window, cross, ons, offs, stars), (), ())
};

class OpenSettings : public Component {
public:
    /// May be unset.
    Ref<Button> button;

protected:
    // Subscribes the button. An override that does not call this one leaves the button without its
    // handler.
    void Awake() override;
    // Virtual, so a subclass can do something else on the press and keep the subscription.
    virtual void OnOpenSettingsPressed() { SettingsWindow::Show(); }

    BOOST_DESCRIBE_CLASS(OpenSettings, (Component), (button), (), ())
};

} // namespace VantorelTools
