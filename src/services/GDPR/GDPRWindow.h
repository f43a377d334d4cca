#pragma once

#include "core/settings/SettingsScriptable.h"
#include "engine/ui/controls/Button.h"
#include "ui/windows/Window.h"

namespace VantorelTools {

class GDPRSettings;

/// Asks for consent. Closing it counts as acceptance.
class GDPRWindow : public Window {
public:
    static GDPRSettings& settings();
    static Ref<GDPRWindow> instance();

    /// When consent is required, has not been answered and is not being asked for. Cheap enough for every
    /// frame.
    static void ShowIfNeeded();

    void OnClosePressed() override;
    virtual void OnDenyPressed();

    BOOST_DESCRIBE_CLASS(GDPRWindow, (Window), (), (), ())
};

struct GDPRWindowPrefabSettings : WindowPrefabSettings<GDPRWindow> {
    std::string title() const { return "GDPR window"; }
    std::string defaultPath() const { return "GDPR/GDPRWindow"; }

    BOOST_DESCRIBE_CLASS(GDPRWindowPrefabSettings, (WindowPrefabSettings<GDPRWindow>), (), (), ())
};

class GDPRSettings : public SettingsScriptable<GDPRSettings> {
public:
    /// The window is by default the template named after it, so that an asset that cannot be read still
    /// leaves the player a way to answer.
    GDPRSettings();

    std::string iOSPrivacyPolicyURL;
    std::string iOSTermsOfUseURL;
    std::string androidPrivacyPolicyURL;
    std::string androidTermsOfUseURL;
    GDPRWindowPrefabSettings window;

    BOOST_DESCRIBE_CLASS(GDPRSettings, (SettingsScriptable<GDPRSettings>),
                         (iOSPrivacyPolicyURL, iOSTermsOfUseURL, androidPrivacyPolicyURL,
                          androidTermsOfUseURL, window),
                         (), ())
};

/// Two buttons that open the current platform's documents.
class GDPRView : public Component {
public:
    Ref<Button> termsOfUse;
    Ref<Button> privacyPolicy;

private:
    void Awake() override;

    BOOST_DESCRIBE_CLASS(GDPRView, (Component), (termsOfUse, privacyPolicy), (), ())
};

} // namespace VantorelTools
