/*
 * Shows the consent window while an answer is needed, records the one given, and links the legal
 * documents. Closing and denying both go through GDPRManager::SetState, after which ShowIfNeeded
 * stays quiet.
 */
#include "services/GDPR/GDPRWindow.h"

#include "engine/resources/Templates.h"
#include "services/GDPR/GDPRManager.h"
#include "services/OpenURL.h"
#include "ui/windows/Windows.h"
#include "utils/TargetPlatform.h"

namespace VantorelTools {

GDPRSettings::GDPRSettings() {
    window.prefab = Templates::Load<GDPRWindow>("GDPRWindow");
}

GDPRSettings& GDPRWindow::settings() {
    return GDPRSettings::instance();
}

Ref<GDPRWindow> GDPRWindow::instance() {
    return Windows::Get<GDPRWindow>(nullptr, true);
}

void GDPRWindow::ShowIfNeeded() {
    if (!GDPRManager::conscentRequired() || GDPRManager::state() != GDPRState::NotSet)
        return;
    // The state remains NotSet while the window is open, so without this check every call would
    // show it again.
    if (const Ref<GDPRWindow> window = instance(); !window || !window->shown())
        Show(settings().window.prefab);
}

void GDPRWindow::OnClosePressed() {
    GDPRManager::SetState(GDPRState::Accepted);
    Window::OnClosePressed();
}

void GDPRWindow::OnDenyPressed() {
    GDPRManager::SetState(GDPRState::Declined);
    SetShown(false);
}

void GDPRView::Awake() {
    const auto link = [this](const Ref<Button>& button, const std::string& ios, const std::string& android) {
        // The addresses are captured by reference and read from the settings at the press, so the
        // settings must outlive the subscription. An unset button is skipped.
        if (button)
            button->onClick().Subscribe(*this, [&] { OpenURL(TargetPlatformUtils::Pick(ios, android)); });
    };
    const GDPRSettings& settings = GDPRWindow::settings();
    link(termsOfUse, settings.iOSTermsOfUseURL, settings.androidTermsOfUseURL);
    link(privacyPolicy, settings.iOSPrivacyPolicyURL, settings.androidPrivacyPolicyURL);
}

} // namespace VantorelTools
