#pragma once

namespace Tarquen {

/// Everything three-dimensional in the main scene, under one root object.
void BuildWorld();

} // namespace Tarquen
