#pragma once

#include "utils/Framework.h"

namespace VantorelTools {

/// Registers the game shell's types. A game registers its own first.
void RegisterECSGameTypes();

} // namespace VantorelTools
