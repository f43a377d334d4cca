#pragma once

#include "game/Tarquen.h"

namespace Tarquen {

/// Registers the game's own types; before the framework's.
void RegisterGameTypes();

} // namespace Tarquen
