#pragma once

namespace Tarquen {

/// Registers the small presentation components, the views of the race, the theme sets and the cameras.
void RegisterPresentationTypes();

} // namespace Tarquen
