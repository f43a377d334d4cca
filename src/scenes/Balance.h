#pragma once

#include "game/Tarquen.h"

namespace Tarquen {

/// The six balance configurations with the values that this game is tuned to.
void BuildBalance();

} // namespace Tarquen
