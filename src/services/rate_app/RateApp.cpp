#include "services/rate_app/RateApp.h"

#include "engine/ports/Device.h"
#include "services/OpenURL.h"

namespace VantorelTools {

void RateApp::Open() {
    OpenURL("market://details?id=" + ports().device->facts().bundleIdentifier);
}

void RateAppButton::Awake() {
    if (button)
        button->onClick().Subscribe(*this, &RateAppButton::OnRatePressed);
}

void RateAppButton::OnRatePressed() {
    RateApp::Open();
    _onPressed.Raise();
}

} // namespace VantorelTools
