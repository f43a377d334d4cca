/*
 * Opens the settings window from its configured prefab and dresses it in the fonts and pictures of
 * the shared settings.
 */
#include "services/Settings/SettingsWindow.h"

#include "engine/resources/Templates.h"

namespace VantorelTools {

SettingsModuleSettings::SettingsModuleSettings() {
    window.prefab = Templates::Load<SettingsWindow>("SettingsWindow");
}

SettingsModuleSettings& SettingsWindow::settings() {
    return SettingsModuleSettings::instance();
}

void SettingsWindow::Show() {
    // The qualifier is needed: this class's own Show hides the base's, so a bare call with a
    // prefab would not compile.
    Window::Show(settings().window.prefab);
}

void SettingsCustomization::Customize() {
    const SettingsModuleSettings& skin = SettingsWindow::settings();
    SetFont(header, skin.headerFont);
    SetFont(info, skin.infoFont);
    for (const Ref<Text>& caption : captions)
        SetFont(caption, skin.captionFont);

    // One picture goes to every image in a list, so all switches of a kind look alike.
    const auto setPics = [](const std::vector<Ref<Image>>& images, const SpritePtr& pic) {
        for (const Ref<Image>& image : images)
            SetPic(image, pic);
    };
    SetPic(window, skin.windowPic);
    SetPic(cross, skin.crossPic);
    setPics(ons, skin.onPic);
    setPics(offs, skin.offPic);
    setPics(stars, skin.starsPic);
}

void OpenSettings::Awake() {
    if (button)
        button->onClick().Subscribe(*this, &OpenSettings::OnOpenSettingsPressed);
}

} // namespace VantorelTools
