#pragma once

namespace Tarquen {

/// Registers the small presentation components, the theme sets and the cameras.
void RegisterPresentationTypes();

} // namespace Tarquen
