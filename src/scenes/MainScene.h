#pragma once

#include "engine/app/Application.h"
#include "game/Tarquen.h"

namespace Tarquen {

/// The whole game, ready to be run on any platform.
ApplicationSetup GameSetup();

} // namespace Tarquen
