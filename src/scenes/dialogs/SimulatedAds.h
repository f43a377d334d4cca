#pragma once

namespace Tarquen::Dialogs {

/// Registers the templates of the fake videos of Develop builds.
void RegisterSimulatedAds();

} // namespace Tarquen::Dialogs
