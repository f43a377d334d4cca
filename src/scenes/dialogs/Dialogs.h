#pragma once

#include "scenes/kit/Dialog.h"

/// The windows of the app services. All are templates, copied when they are first needed.
namespace Tarquen::Dialogs {

/// Registers all of those below.
void RegisterTemplates();

/// The fake videos of Develop builds.
void RegisterSimulatedAds();
/// The stand-ins for the system's permission, share and rating dialogs.
void RegisterSystemDialogs();

// Each fills the root of a template.
void BuildConsentWindow(SceneObject& root);
void BuildSettingsWindow(SceneObject& root);
void BuildRateUsWindow(SceneObject& root);
void BuildWhatsNewWindow(SceneObject& root);

/// A row of two buttons that open the terms of use and the privacy policy.
void DocumentLinks(SceneObject& parent);

} // namespace Tarquen::Dialogs
